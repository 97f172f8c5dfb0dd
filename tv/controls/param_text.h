// TParamText: a static text whose Text is a format (see format_str.h) filled in with the
// parameters of its data record.
#pragma once

#include <vector>

#include "tv/controls/format_str.h"
#include "tv/controls/static_text.h"

class TParamText : public TStaticText {
 public:
  TParamText(const TRect& bounds, std::string_view format, int paramCount);
  // Stream form: the static text's, then ParamCount (16-bit).
  explicit TParamText(TStream& s);

  int ParamCount = 0;

  // The format filled in with the parameters last set.
  std::string GetText() const override;

  // Data record: ParamCount TFormatParam entries. SetData formats the text at once (so the
  // texts the parameters view need not outlive the call); GetData leaves the record alone.
  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 private:
  std::string formatted_;
  bool hasParams_ = false;
};
