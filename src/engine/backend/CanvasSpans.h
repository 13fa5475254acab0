#pragma once

// What the software canvas hands the code that fills its triangles, and the fillers it chooses
// between: one for processors with AVX-512, sixteen pixels at a time, one for processors with
// AVX2, eight at a time, and one for every x86-64 processor (SSE2), four at a time. All fill every
// pixel alike, to the byte.
//
// Everything SpanFiller.h needs is included here, for the reason given there.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Render.h"

namespace engine::canvas {

// The columns [first, end) of a texture row between its first and last texel that is not clear;
// first == end for a row that is clear throughout.
struct ShownColumns {
  int first, end;
};

// A texture as the triangles of one command sample it; no texels: untextured. Where its clear
// texels leave the picture alone, `shown` holds the columns of each row that may show.
struct Texture2D {
  const std::uint32_t* texels;
  int width, height;
  const ShownColumns* shown;
};

// The rows [first, end) of the picture that a filling writes.
struct Rows {
  int first, end;
};

// The columns [first, end) of the picture that a filling writes (past the picture: up to its edge).
struct Columns {
  int first = 0, end = std::numeric_limits<int>::max();
};

// The triangles of one command, filled into some rows of a picture.
struct FillJob {
  const DrawVertex* vertices;
  const int* indices;
  std::size_t indexCount;
  Texture2D texture;
  BLEND_MODE blend;
  std::uint32_t* picture;  // RGBA8, row-major
  int width, height;       // of the picture
  Rows rows;
  // Each pixel in them is filled as where the job holds every column.
  Columns columns;
  std::vector<std::uint32_t>* mixedRow;  // room for two texture rows mixed, kept between jobs
  // The work done in each row of the picture is added here, for sharing the rows out fairly.
  std::uint32_t* rowCost;
};

using Filler = void (*)(const FillJob& job);

// The SSE2 filler runs everywhere; the AVX2 one only where the processor has AVX2 and BMI2, the
// AVX-512 one where it has those and AVX-512's foundation and byte-and-word instructions.
Filler BaselineFiller();
Filler Avx2Filler();
bool Avx2Runs();
Filler Avx512Filler();
bool Avx512Runs();

}  // namespace engine::canvas
