// Points and rectangles in screen cells. A rectangle spans A (top left, inclusive) to B (bottom
// right, exclusive), as every view's bounds do.
#pragma once

#include <algorithm>
#include <cstdint>

struct TPoint {
  int x = 0;  // column
  int y = 0;  // row

  constexpr TPoint() = default;
  constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
  constexpr TPoint& operator+=(TPoint p) {
    x += p.x;
    y += p.y;
    return *this;
  }
  constexpr TPoint& operator-=(TPoint p) {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(TPoint a, TPoint b) = default;
};

struct TRect {
  TPoint a;  // top left, inclusive
  TPoint b;  // bottom right, exclusive

  constexpr TRect() = default;
  constexpr TRect(int ax, int ay, int bx, int by) : a(ax, ay), b(bx, by) {}
  constexpr TRect(TPoint p1, TPoint p2) : a(p1), b(p2) {}

  constexpr TRect& Move(int dx, int dy) {
    a += {dx, dy};
    b += {dx, dy};
    return *this;
  }
  constexpr TRect& Grow(int dx, int dy) {
    a -= {dx, dy};
    b += {dx, dy};
    return *this;
  }
  // Intersection; an empty result keeps a >= b in some axis.
  constexpr TRect& Intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x);
    a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x);
    b.y = std::min(b.y, r.b.y);
    return *this;
  }
  constexpr TRect& Union(const TRect& r) {
    a.x = std::min(a.x, r.a.x);
    a.y = std::min(a.y, r.a.y);
    b.x = std::max(b.x, r.b.x);
    b.y = std::max(b.y, r.b.y);
    return *this;
  }
  constexpr bool Contains(TPoint p) const {
    return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
  }
  constexpr bool Empty() const { return a.x >= b.x || a.y >= b.y; }
  constexpr int Width() const { return b.x - a.x; }
  constexpr int Height() const { return b.y - a.y; }
  friend constexpr bool operator==(const TRect& l, const TRect& r) = default;
};
