/*
 * Applies edits to a TextBuffer and records each as a step in the last group, from which Undo
 * restores the old bytes. Begin and BeginCompound decide where groups start, and Replace merges
 * adjoining changes into one step. Positions are those at the time of the edit, so the text must
 * not be changed past the log while it holds groups.
 */
#include "tv/editors/undo_log.h"

#include <algorithm>

void UndoLog::Begin(Kind kind, const TextMark& before) {
  if (!enabled_ || compound_depth_ > 0) return;
  if (open_ && kind != Kind::Edit && !groups_.empty() && groups_.back().GroupKind == kind) {
    return;
  }
  groups_.push_back(Group{kind, before, {}});
  open_ = true;
}

void UndoLog::Replace(TextBuffer& text, size_t pos, size_t count, std::string_view bytes) {
  // Clamped first, so that the step records what was really removed.
  pos = std::min(pos, text.Length());
  count = std::min(count, text.Length() - pos);
  if (count == 0 && bytes.empty()) return;
  if (!enabled_) {
    text.Replace(pos, count, bytes);
    return;
  }
  if (compound_depth_ > 0 && !compound_opened_) {
    compound_opened_ = true;
    int depth = compound_depth_;
    // Begin returns at once inside a compound, so the depth is set to 0 for this one call.
    compound_depth_ = 0;
    Begin(compound_kind_, compound_mark_);
    compound_depth_ = depth;
  }
  if (!open_ || groups_.empty()) {
    groups_.push_back(Group{Kind::Edit, TextMark{}, {}});
    open_ = true;
  }
  // Must be copied before the buffer overwrites it.
  std::string removed = text.Text(pos, pos + count);
  text.Replace(pos, count, bytes);

  std::vector<Step>& steps = groups_.back().Steps;
  if (!steps.empty()) {
    Step& last = steps.back();
    // After "a" is typed at 5 the step is position 5, length 1. Typing "b" at 6 meets 5 + 1 and
    // makes the length 2.
    if (pos == last.Pos + last.InsertedLength) {
      // Continues right after the last change (typing, overwriting, deleting forward after it).
      last.Removed += removed;
      last.InsertedLength += bytes.size();
      return;
    }
    // After deleting the byte at 7, backspacing the one at 6 gives 6 + 1 == 7, so its text goes in
    // front.
    if (bytes.empty() && last.InsertedLength == 0 && pos + count == last.Pos) {
      // Backspace over the text in front of the last deletion.
      last.Removed.insert(0, removed);
      last.Pos = pos;
      return;
    }
  }
  steps.push_back(Step{pos, std::move(removed), bytes.size()});
}

void UndoLog::BeginCompound(Kind kind, const TextMark& before) {
  if (compound_depth_++ > 0) return;
  compound_opened_ = false;
  compound_kind_ = kind;
  compound_mark_ = before;
}

void UndoLog::EndCompound() {
  if (compound_depth_ == 0 || --compound_depth_ > 0) return;
  // A Typing or Deleting group stays open, so the next compound of its kind can join it.
  if (compound_opened_ && compound_kind_ == Kind::Edit) open_ = false;
}

std::optional<TextMark> UndoLog::Undo(TextBuffer& text) {
  if (groups_.empty()) return std::nullopt;
  Group group = std::move(groups_.back());
  groups_.pop_back();
  open_ = false;
  // Newest first, because each position counts in the text left by the steps before it.
  for (auto it = group.Steps.rbegin(); it != group.Steps.rend(); ++it) {
    text.Replace(it->Pos, it->InsertedLength, it->Removed);
  }
  return group.Before;
}

void UndoLog::Clear() {
  groups_.clear();
  groups_.shrink_to_fit();
  open_ = false;
}

void UndoLog::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Clear();
}
