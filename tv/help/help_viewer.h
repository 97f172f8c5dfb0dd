// THelpViewer: the scrolling page of a help window. It shows one topic of a help file at the
// view's width, with its cross-references marked, and walks from topic to topic.
//
// Keys: Tab and Shift+Tab select the next and previous cross-reference (wrapping at the ends)
// and scroll it into view; Enter follows the selected one; a mouse press on a reference follows
// it; Alt+F1 or the command cmHelpPrevTopic goes back to the topic shown before, at the scroll
// position and with the reference it had. The scroll bars (the window's, with keyboard
// handling) scroll with the arrow keys and PgUp/PgDn.
//
// Colours (palette entries of the viewer, mapped to the window's 6, 7 and 8): 1 normal text,
// 2 cross-reference, 3 selected cross-reference.
//
// Ownership: the viewer owns its help file. A viewer read from a stream gets its file from
// OpenHelpFile, which the program sets (without it, or when it gives nothing, every topic is the
// page without help).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tv/help/help_file.h"
#include "tv/help/help_topic.h"
#include "tv/views/scroller.h"

// Goes back to the previous help topic (the same as Alt+F1 in the viewer).
inline constexpr uint16_t cmHelpPrevTopic = 58;

// Stream type ids of the help views.
inline constexpr uint16_t kHelpViewerStreamType = 110;
inline constexpr uint16_t kHelpWindowStreamType = 111;

class THelpViewer : public TScroller {
 public:
  // Shows the topic of context (the page without help for 0, for a context the file does not
  // hold, or when file is null or in error). Takes ownership of file.
  THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              std::unique_ptr<THelpFile> file, uint16_t context);
  // Reads the context, scroll position and selected reference; the file comes from
  // OpenHelpFile.
  explicit THelpViewer(TStream& s);
  ~THelpViewer() override;

  // Shows the topic of context from its start; the topic shown so far is remembered for going
  // back.
  void SwitchToTopic(uint16_t context);
  // Returns to the topic shown before, at its old scroll position and reference. False when
  // there is none.
  bool PreviousTopic();
  // Selects cross-reference index (0-based) and scrolls it into view; -1 selects none.
  void SelectRef(int index);
  // Follows the selected cross-reference; false when none is selected.
  bool FollowSelected();

  uint16_t Context() const { return context_; }
  const THelpTopic& Topic() const { return *topic_; }
  int Selected() const { return selected_; }  // index of the selected reference, -1 for none
  size_t HistoryDepth() const { return history_.size(); }
  const THelpFile* File() const { return file_.get(); }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override { return kHelpViewerStreamType; }
  void Store(TStream& s) const override;

  // The context of the topic a help viewer showed last (0 before any help was shown).
  static inline uint16_t LastHelpTopic = 0;
  // Opens the help file for viewers read from a stream; set by the program.
  static inline std::function<std::unique_ptr<THelpFile>()> OpenHelpFile;

 private:
  // A topic left by following a reference, as it was shown.
  struct THistoryEntry {
    uint16_t Context = 0;
    TPoint Delta;
    int Selected = -1;
  };

  // Loads the topic of context into topic_ and sets the limits; the position is left alone.
  void LoadTopic(uint16_t context);
  // Shows context at the top with the first reference selected when it is on the first page.
  void ShowTopic(uint16_t context);
  void UpdateLimit();
  // Index of the cross-reference drawn at the local point, -1 for none.
  int RefAt(TPoint local) const;
  void SelectNext(bool forwards);

  std::unique_ptr<THelpFile> file_;
  std::unique_ptr<THelpTopic> topic_;  // never null
  uint16_t context_ = 0;
  int selected_ = -1;
  std::vector<THistoryEntry> history_;  // topics to go back to, the latest at the end
};

// Registers THelpViewer for streams.
void RegisterHelpViewer();
