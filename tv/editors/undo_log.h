// The editor's undo: edits are made through the log, which keeps for each group of edits what
// it removed and inserted and where the cursor and selection stood before, so that Undo restores
// the text, cursor and selection byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/editors/text_buffer.h"

// Cursor and selection of an editor, as byte offsets.
struct TextMark {
  size_t CurPtr = 0;
  size_t SelStart = 0;
  size_t SelEnd = 0;
  friend bool operator==(const TextMark&, const TextMark&) = default;
};

class UndoLog {
 public:
  // What started a group; consecutive typing (and consecutive deleting) extends one group.
  enum class Kind { Edit, Typing, Deleting };

  // Opens a group for the edits that follow, remembering the mark before them. A Typing or
  // Deleting group continues the open group of the same kind instead; any other kind, and
  // Seal, start a new one.
  void Begin(Kind kind, const TextMark& before);
  // Ends the open group, so that the next Begin starts a new one (cursor moves call this).
  // Inside a compound it does nothing: the compound stays one group whatever moves within it.
  void Seal() {
    if (compound_depth_ == 0) open_ = false;
  }

  // Makes every edit until the matching EndCompound one group: the first edit inside opens it
  // as Begin(kind, before) would (so consecutive typing still merges), and the Begin calls
  // inside are ignored. Compounds nest; only the outermost counts. An Edit compound is sealed
  // at its end.
  void BeginCompound(Kind kind, const TextMark& before);
  void EndCompound();

  // Edits the text and records the change in the open group (one is opened with the mark
  // 0,0,0 if none is). When the log is disabled the text is changed without a record.
  void Replace(TextBuffer& text, size_t pos, size_t count, std::string_view bytes);
  void Insert(TextBuffer& text, size_t pos, std::string_view bytes) {
    Replace(text, pos, 0, bytes);
  }
  void Erase(TextBuffer& text, size_t pos, size_t count) { Replace(text, pos, count, {}); }

  bool CanUndo() const { return !groups_.empty(); }
  // Reverts the last group on the text and returns the mark it was opened with; nothing when
  // the log is empty.
  std::optional<TextMark> Undo(TextBuffer& text);
  void Clear();

  // A disabled log records nothing and forgets what it had.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  size_t GroupCount() const { return groups_.size(); }

 private:
  // At Pos the bytes Removed were replaced by InsertedLength new bytes.
  struct Step {
    size_t Pos;
    std::string Removed;
    size_t InsertedLength;
  };
  struct Group {
    Kind GroupKind;
    TextMark Before;
    std::vector<Step> Steps;
  };
  std::vector<Group> groups_;
  bool open_ = false;  // the last group may still grow
  int compound_depth_ = 0;
  bool compound_opened_ = false;  // the outermost compound has made or joined its group
  Kind compound_kind_ = Kind::Edit;
  TextMark compound_mark_;
  bool enabled_ = true;
};
