/*
 * Carries out the arithmetic of the vector, colour, quaternion and matrix types, and the scalar
 * helpers in Mathf. Rotations are built as quaternions from an axis and an angle; ToBasis expands
 * one into a 3x3 matrix when it turns a vector, is read back as Euler degrees or goes into a TRS
 * matrix. Matrix4x4 is column-major, so row r of column c is m[c * 4 + r]. A zero axis, a zero
 * quaternion to invert and a singular matrix each give the identity.
 */
#include "engine/Math.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Below this length a vector has no usable direction.
constexpr float NORMALIZE_EPSILON = 1e-5f;

// Rotation matrix entries of a unit quaternion, row r and column c.
struct Basis {
  float m[3][3];
};

// Holds for unit length only; another length would distort the result. A quarter turn about z has
// z = w = 0.7071, so column 0 becomes (0, 1, 0): the x axis turns onto y.
Basis ToBasis(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

float ToPositiveDegrees(float radians) {
  const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
  // Repeat can answer 360 itself: -0.000001 degrees plus 360 rounds to 360 in a float, which must
  // read as 0 to stay in [0, 360).
  return degrees >= 360.0f ? 0.0f : degrees;
}

}  // namespace

Vector2 Vector2::Normalized() const {
  const float length = Magnitude();
  return length > NORMALIZE_EPSILON ? *this / length : Vector2();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vector3 Vector3::Normalized() const {
  const float length = Magnitude();
  return length > NORMALIZE_EPSILON ? *this / length : Vector3();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  // z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  // The exact comparison works because Normalized answers exact zeros for an axis too short to
  // have a direction.
  if (unit.SqrMagnitude() == 0) return Identity();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const {
  // The rotation matrix is Ry * Rx * Rz: row 1, column 2 holds -sin(x), and column 2 of rows 0
  // and 2 hold sin(y) and cos(y) scaled by cos(x).
  const Basis b = ToBasis(*this);
  // As a root it is never negative, which keeps the angle about x within -90..90 degrees; atan2
  // also tolerates an entry that rounding pushed past 1, where asin would give NaN.
  const float cosX = std::sqrt(b.m[0][2] * b.m[0][2] + b.m[2][2] * b.m[2][2]);
  const float aboutX = std::atan2(-b.m[1][2], cosX);
  // Near +-90 degrees about x the y and z turns share one axis; all of it goes to y.
  constexpr float GIMBAL_COS = 1e-4f;
  if (cosX < GIMBAL_COS) {
    // With z taken as 0, column 0 is (cos(y), 0, -sin(y)). Euler(90, 30, 10) comes back as about
    // (90, 20, 0), the same rotation.
    return {ToPositiveDegrees(aboutX), ToPositiveDegrees(std::atan2(-b.m[2][0], b.m[0][0])), 0};
  }
  return {ToPositiveDegrees(aboutX), ToPositiveDegrees(std::atan2(b.m[0][2], b.m[2][2])),
          ToPositiveDegrees(std::atan2(b.m[1][0], b.m[1][1]))};
}

Quaternion Quaternion::Inverse() const {
  const float norm = x * x + y * y + z * z + w * w;
  if (norm == 0) return Identity();
  // Dividing the conjugate by the squared length inverts quaternions that are not of unit length
  // too.
  return {-x / norm, -y / norm, -z / norm, w / norm};
}

// The product turns by o first and by this one second, so the order of the factors matters.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Basis b = ToBasis(*this);
  return {b.m[0][0] * v.x + b.m[0][1] * v.y + b.m[0][2] * v.z,
          b.m[1][0] * v.x + b.m[1][1] * v.y + b.m[1][2] * v.z,
          b.m[2][0] * v.x + b.m[2][1] * v.y + b.m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const Basis b = ToBasis(rotation);
  const float s[3] = {scale.x, scale.y, scale.z};
  Matrix4x4 result;
  for (int col = 0; col < 3; ++col) {
    // Scaling whole columns applies the scale along the object's own axes, before the rotation;
    // the translation comes last.
    for (int row = 0; row < 3; ++row) result.m[col * 4 + row] = b.m[row][col] * s[col];
    result.m[col * 4 + 3] = 0;
  }
  result.m[12] = translation.x;
  result.m[13] = translation.y;
  result.m[14] = translation.z;
  result.m[15] = 1;
  return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 result;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Row of this matrix times column of o: the product applies o first.
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
      result.m[col * 4 + row] = sum;
    }
  }
  return result;
}

// Leaves out the translation in m[12] to m[14], as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
  // The 3x3 part by its adjugate, then the translation moved back through it.
  const float a = m[0], b = m[4], c = m[8];
  const float d = m[1], e = m[5], f = m[9];
  const float g = m[2], h = m[6], i = m[10];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // Also keeps 1 / det from overflowing. The limit is about 1.2e-38, so even a uniform scale of
  // 1e-13 counts as singular.
  if (std::fabs(det) < std::numeric_limits<float>::min()) return Identity();
  const float inv = 1.0f / det;
  Matrix4x4 result;
  result.m[0] = (e * i - f * h) * inv;
  result.m[4] = (c * h - b * i) * inv;
  result.m[8] = (b * f - c * e) * inv;
  result.m[1] = (f * g - d * i) * inv;
  result.m[5] = (a * i - c * g) * inv;
  result.m[9] = (c * d - a * f) * inv;
  result.m[2] = (d * h - e * g) * inv;
  result.m[6] = (b * g - a * h) * inv;
  result.m[10] = (a * e - b * d) * inv;
  // From p = A * x + t follows x = inverse(A) * p - inverse(A) * t. MultiplyVector reads just the
  // 3x3 part, which must be filled in by now.
  const Vector3 t = result.MultiplyVector({m[12], m[13], m[14]});
  result.m[12] = -t.x;
  result.m[13] = -t.y;
  result.m[14] = -t.z;
  return result;
}

namespace Mathf {

int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatingAdd(int a, int b) {
  // Widened before adding, since an int sum could overflow: 2147483647 + 1 is held at 2147483647.
  return ClampToInt(std::int64_t{a} + std::int64_t{b});
}

int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
  // Works for a falling range too: from 10 to 0, the value 8 gives 0.2. Equal ends would divide by
  // zero.
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target within the last step prevents overshooting it and swinging back and
  // forth.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  if (length == 0) return 0;
  // floor rounds downwards, so negative values wrap up: -30 over 360 gives 330. The clamp catches
  // rounding errors, yet the result may equal length.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// A triangle wave, up to length and back down: with length 3, t = 4 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}

float Sign(float value) {
  return value >= 0 ? 1.0f : -1.0f;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // 3t^2 - 2t^3 is flat at both ends: 0.25 becomes 0.15625, while 0.5 stays 0.5.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1 - t);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Takes the shorter way round, in (-180, 180]: from 10 to 350 is 340, hence -20; an exact half
  // turn stays +180.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

int FloorToInt(float value) {
  return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
  return static_cast<int>(std::ceil(value));
}

int RoundToInt(float value) {
  // Halves go to the even neighbour, whatever the floating-point rounding mode.
  float rounded = std::floor(value + 0.5f);
  // 2.5 first becomes 3, which is odd, and drops to 2; 3.5 becomes 4 and stays. Testing against 0
  // also covers negative odd values, for which fmod gives -1.
  if (rounded - value == 0.5f && std::fmod(rounded, 2.0f) != 0) rounded -= 1.0f;
  return static_cast<int>(rounded);
}

bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  // The tolerance grows with the larger value, about 0.001 at 1000; the fixed floor lets values
  // near zero match.
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace Mathf

}  // namespace engine
