#pragma once

#include <Tovarine/Support/Geometry.h>

#include <array>

namespace Tovarine {

/// An attribute of a GLIF component, and the coefficient of the transformation that it holds.
struct TransformAttribute {
    const char* name;
    double AffineTransform::*coefficient;
};

/// In the order in which they are written. Each defaults to the identity's coefficient.
inline constexpr std::array<TransformAttribute, 6> transformAttributes{{
    {"xScale", &AffineTransform::a},
    {"xyScale", &AffineTransform::b},
    {"yxScale", &AffineTransform::c},
    {"yScale", &AffineTransform::d},
    {"xOffset", &AffineTransform::tx},
    {"yOffset", &AffineTransform::ty},
}};

} // namespace Tovarine
