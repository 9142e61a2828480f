#pragma once
// Internal to the renderer: the shaders' sources. One surface shader serves every mesh; defines
// choose its variant:
//   SKIN    bones move the vertices (64 bones as 3x4 rows)
//   TWO_BONES  with SKIN: no vertex has more than two bones, so only two are read
//   HULL    the outline: the back faces pushed out along smoothed normals by a width in pixels
//   DEPTH   only depth, for the sun's shadow map
//   SHADOW  the surface reads the sun's shadow map
//   UNLIT   the colour as it is
//   RIM     a faint light along the silhouette (figures)
//   CUTOUT  pixels below the alpha cutoff are dropped (leaves, lace). Only then: a shader that may
//           drop pixels loses the early depth test, which a software driver leans on.
// Every shader of the 3D picture ends with the camera's colour grading (uSaturation: 1 leaves the
// colour, 0 keeps its luminance only). Saturation is linear in the colour, so grading each layer
// as it is drawn and blended gives what grading the finished picture would, without another pass.
// Under a depth of field (uFocus.w 1) opaque surfaces write their thin-lens blur into alpha, which
// the blur then reads beside the colour: no depth picture to keep, no pass to work it out.

namespace tov::shaders {

inline const char* kSurfaceVertex = R"(
layout(location=0) in vec3 aPos; layout(location=1) in vec3 aNormal; layout(location=2) in vec4 aColor;
layout(location=3) in vec2 aUv; layout(location=4) in vec3 aSmooth; layout(location=5) in vec4 aBones;
layout(location=6) in vec4 aWeights;
uniform mat4 uViewProj, uModel; uniform mat3 uNormalMat;
uniform mat4 uShadowVP; uniform vec2 uViewport; uniform float uOutlinePx; uniform vec3 uCamPos, uFog;
#ifdef SKIN
uniform vec4 uBones[192];
#endif
out vec3 vNormal; out vec4 vColor; out vec2 vUv; out vec3 vView; out float vFog; out vec4 vShadow;
void main() {
    vec4 p = vec4(aPos, 1.0); vec3 n = aNormal; vec3 s = aSmooth;
#ifdef SKIN
#ifdef TWO_BONES
    // Each bone read costs a gather per vertex in a software driver: half the reads, half the cost.
    ivec2 b = ivec2(aBones.xy) * 3; vec2 w = aWeights.xy / max(aWeights.x + aWeights.y, 1e-4);
    vec4 r0 = uBones[b.x] * w.x + uBones[b.y] * w.y;
    vec4 r1 = uBones[b.x+1] * w.x + uBones[b.y+1] * w.y;
    vec4 r2 = uBones[b.x+2] * w.x + uBones[b.y+2] * w.y;
#else
    ivec4 b = ivec4(aBones) * 3; vec4 w = aWeights / max(dot(aWeights, vec4(1.0)), 1e-4);
    vec4 r0 = uBones[b.x] * w.x + uBones[b.y] * w.y + uBones[b.z] * w.z + uBones[b.w] * w.w;
    vec4 r1 = uBones[b.x+1] * w.x + uBones[b.y+1] * w.y + uBones[b.z+1] * w.z + uBones[b.w+1] * w.w;
    vec4 r2 = uBones[b.x+2] * w.x + uBones[b.y+2] * w.y + uBones[b.z+2] * w.z + uBones[b.w+2] * w.w;
#endif
    p = vec4(dot(r0, p), dot(r1, p), dot(r2, p), 1.0);
    n = vec3(dot(r0.xyz, n), dot(r1.xyz, n), dot(r2.xyz, n));
    s = vec3(dot(r0.xyz, s), dot(r1.xyz, s), dot(r2.xyz, s));
#endif
    vec4 world = uModel * p;
    gl_Position = uViewProj * world;
#ifndef DEPTH
    // Normalised per pixel: a software driver pays for every operation per vertex.
    vNormal = uNormalMat * n;
    vColor = aColor; vUv = aUv;
    // Haze and the eye's direction change slowly across a triangle: worked out per vertex, where
    // they cost less than per pixel.
    vec3 toEye = uCamPos - world.xyz;
#ifdef RIM
    vView = toEye;
#endif
    vFog = clamp((length(toEye) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) * uFog.z;
#endif
#ifdef HULL
    // Push along the smoothed normal as seen on screen, by the same number of pixels at any distance.
    vec4 tip = uViewProj * vec4(world.xyz + normalize(uNormalMat * s) * 0.05, 1.0);
    vec2 dir = (tip.xy / max(tip.w, 1e-4) - gl_Position.xy / max(gl_Position.w, 1e-4)) * uViewport;
    float len = length(dir);
    if (len > 1e-5) gl_Position.xy += dir / len * uOutlinePx * 2.0 / uViewport * gl_Position.w;
#endif
#ifdef SHADOW
    vShadow = uShadowVP * vec4(world.xyz + normalize(vNormal) * 0.04, 1.0);
#endif
})";

inline const char* kSurfaceFragment = R"(
in vec3 vNormal; in vec4 vColor; in vec2 vUv; in vec3 vView; in float vFog; in vec4 vShadow;
uniform sampler2D uTex; uniform sampler2DShadow uShadowMap;
uniform vec4 uBase; uniform vec3 uShade, uSunDir, uSunColor, uAmbient, uEmission, uFogColor;
uniform vec4 uOutline; uniform float uRim, uSoftness, uAlphaCutoff, uSaturation;
uniform vec4 uFocus; uniform vec2 uClip;
out vec4 outColor;
vec3 graded(vec3 c) { return mix(vec3(dot(c, vec3(0.2126, 0.7152, 0.0722))), c, uSaturation); }
// uFocus: focus distance (metres), the blur far beyond it and the largest drawn (pixels), on.
float focusAlpha(float alpha) {
    if (uFocus.w == 0.0) return alpha;
    float z = gl_FragCoord.z * 2.0 - 1.0;
    float d = 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
    return clamp(uFocus.y * (d - uFocus.x) / d, -uFocus.z, uFocus.z) / uFocus.z * 0.5 + 0.5;
}
void main() {
#ifdef DEPTH
    outColor = vec4(1.0);
#elif defined(HULL)
    outColor = vec4(graded(mix(uOutline.rgb, uFogColor, vFog)), focusAlpha(uBase.a));
#else
    vec4 c = uBase * vColor * texture(uTex, vUv);
#ifdef CUTOUT
    if (c.a < uAlphaCutoff) discard;
#endif
#ifndef UNLIT
    vec3 n = normalize(vNormal);
    float lit = smoothstep(-uSoftness, uSoftness, dot(n, -uSunDir));
#ifdef SHADOW
    vec3 sc = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (all(greaterThan(sc, vec3(0.0))) && all(lessThan(sc, vec3(1.0))))
        lit *= texture(uShadowMap, sc - vec3(0.0, 0.0, 0.0015));
#endif
    // Two tones: the lit one warmed by the sun, the shade a cool violet of its own.
    c.rgb = mix(c.rgb * uShade, c.rgb * uSunColor, lit) * uAmbient;
#ifdef RIM
    float facing = 1.0 - clamp(dot(n, normalize(vView)), 0.0, 1.0);
    facing *= facing;
    c.rgb += facing * facing * uRim * 0.6 * uSunColor * (0.4 + 0.6 * lit);
#endif
#endif
    c.rgb = graded(mix(c.rgb + uEmission, uFogColor, vFog));
    outColor = vec4(c.rgb, focusAlpha(c.a));
#endif
})";

// The sky dome and the hills ring: colours in their vertices, clouds from a picture that drifts.
inline const char* kSkyVertex = R"(
layout(location=0) in vec3 aPos; layout(location=2) in vec4 aColor; layout(location=3) in vec2 aUv;
uniform mat4 uViewProj; uniform vec3 uCamPos; uniform vec2 uDrift;
out vec4 vColor; out vec2 vUv; out float vHeight;
void main() {
    vColor = aColor; vUv = aUv + uDrift; vHeight = normalize(aPos).y;
    gl_Position = uViewProj * vec4(aPos + uCamPos, 1.0);
    gl_Position.z = gl_Position.w * 0.99999;
})";
inline const char* kSkyFragment = R"(
in vec4 vColor; in vec2 vUv; in float vHeight; uniform sampler2D uTex; uniform vec4 uCloud;
uniform float uClouds, uSaturation;
out vec4 outColor;
void main() {
    float cover = texture(uTex, vUv).r * uClouds * smoothstep(0.02, 0.25, vHeight);
    vec3 c = mix(vColor.rgb, uCloud.rgb, smoothstep(0.45, 0.75, cover) * uCloud.a);
    outColor = vec4(mix(vec3(dot(c, vec3(0.2126, 0.7152, 0.0722))), c, uSaturation), 1.0);
})";

// Soft discs on the ground (the Low quality's shadows), decals and particles: textured, blended quads.
inline const char* kQuadVertex = R"(
layout(location=0) in vec3 aPos; layout(location=2) in vec4 aColor; layout(location=3) in vec2 aUv;
uniform mat4 uViewProj; uniform vec3 uCamPos; uniform vec3 uFog;
out vec4 vColor; out vec2 vUv; out float vFog;
void main() {
    vColor = aColor; vUv = aUv;
    vFog = clamp((length(aPos - uCamPos) - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) * uFog.z;
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";
inline const char* kQuadFragment = R"(
in vec4 vColor; in vec2 vUv; in float vFog; uniform sampler2D uTex; uniform int uDisc; uniform vec3 uFogColor;
uniform float uSaturation;
out vec4 outColor;
void main() {
    vec4 c = vColor;
    if (uDisc == 1) c.a *= 1.0 - smoothstep(0.35, 1.0, length(vUv * 2.0 - 1.0));
    else c *= texture(uTex, vUv);
    c.rgb = mix(c.rgb, uFogColor, vFog);
    c.rgb = mix(vec3(dot(c.rgb, vec3(0.2126, 0.7152, 0.0722))), c.rgb, uSaturation);
    outColor = c;
})";

// The depth of field, one pass over the finished picture as it goes to the window, over one
// triangle that covers the screen. The picture's alpha holds each pixel's blur radius as -1..1 of
// the largest drawn (uRadius, pixels): negative nearer than the focus, positive beyond it.
inline const char* kPostVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// A sharp pixel is copied. A soft one gathers a disc of its own blur's size. What lies nearer and
// sharper counts only where its own blur reaches this pixel, so a sharp face keeps no halo over
// the soft background behind it; what lies behind counts in full, so a near, soft thing's edge
// fades into what is behind it, and a near thing's own blur spreads over a soft background.
// Where the picture is the window's size it is read pixel for pixel, which a software driver does
// fastest.
//   SAME_SIZE  the picture and the window have the same size
inline const char* kPostFocusFragment = R"(
in vec2 vUv; uniform sampler2D uColor; uniform vec2 uTexel; uniform float uRadius;
uniform vec2 uDisc[8]; out vec4 outColor;
void main() {
#ifdef SAME_SIZE
    vec4 sharp = texelFetch(uColor, ivec2(gl_FragCoord.xy), 0);
#else
    vec4 sharp = texture(uColor, vUv);
#endif
    float own = (sharp.a * 2.0 - 1.0) * uRadius;
    if (abs(own) < 0.4) {
        outColor = vec4(sharp.rgb, 1.0);
        return;
    }
    vec3 sum = sharp.rgb; float weight = 1.0;
    for (int i = 0; i < 8; ++i) {
        vec2 offset = uDisc[i] * abs(own);
        vec4 s = texture(uColor, vUv + offset * uTexel);
        float blur = (s.a * 2.0 - 1.0) * uRadius;
        float w = blur < own ? clamp(abs(blur) - length(offset) + 1.0, 0.0, 1.0) : 1.0;
        sum += s.rgb * w; weight += w;
    }
    outColor = vec4(sum / weight, 1.0);
})";

}  // namespace tov::shaders
