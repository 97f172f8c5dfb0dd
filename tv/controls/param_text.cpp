/*
 * Fills a format with parameters and shows the result through the inherited drawing, which asks
 * the virtual GetText. Until SetData has run, the format is expanded with no parameters.
 */
#include "tv/controls/param_text.h"

#include <algorithm>
#include <cstring>

#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"

TParamText::TParamText(const TRect& bounds, std::string_view format, int paramCount)
    : TStaticText(bounds, format), ParamCount(std::max(0, paramCount)) {}

TParamText::TParamText(TStream& s) : TStaticText(s) {
  ParamCount = std::min<int>(s.ReadU16(), 255);
}

void TParamText::Store(TStream& s) const {
  TStaticText::Store(s);
  s.WriteU16(static_cast<uint16_t>(ParamCount));
}

uint16_t TParamText::StreamType() const {
  return kParamTextType;
}

std::string TParamText::GetText() const {
  // After SetData the kept string is returned, so a later change to Text shows only after the next
  // SetData.
  return hasParams_ ? formatted_ : FormatStr(Text, std::span<const TFormatParam>());
}

uint32_t TParamText::DataSize() {
  return static_cast<uint32_t>(ParamCount) * sizeof(TFormatParam);
}

void TParamText::GetData(void*) {}

void TParamText::SetData(const void* rec) {
  std::vector<TFormatParam> params(static_cast<size_t>(ParamCount));
  // rec must hold ParamCount entries; with none it is not read.
  if (ParamCount > 0) std::memcpy(params.data(), rec, DataSize());
  formatted_ = FormatStr(Text, params);
  hasParams_ = true;
  DrawView();
}
