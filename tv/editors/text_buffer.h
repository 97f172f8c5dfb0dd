// The text an editor view holds: one growing gap buffer of bytes with byte offsets, an index of
// its line breaks that moves with the gap, the text's line end and encoding, and the character
// and column arithmetic the editor needs (tabs expanded, columns count characters).
//
// A line ends at an LF byte; a CR directly before that LF belongs to the line end. Positions are
// byte offsets from 0 to Length(). All queries take a position inside the text (clamped to it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tv/editors/text_encoding.h"

// The line end Enter inserts: what the text was loaded with, LF for a new text.
enum class LineEnding : uint8_t { Lf, CrLf };

inline constexpr size_t kTabWidth = 8;

class TextBuffer;

// Told of every change of a text right after it is made, so that what is kept about the text
// can follow it edit by edit.
class TextObserver {
 public:
  virtual ~TextObserver() = default;
  // At pos, removed bytes were replaced by inserted bytes.
  virtual void TextChanged(const TextBuffer& text, size_t pos, size_t removed, size_t inserted) = 0;
  // The whole text is new (Load, Clear).
  virtual void TextReplaced(const TextBuffer& text) = 0;
};

class TextBuffer {
 public:
  // Smallest gap the buffer opens when it runs out of room. Tests pass tiny sizes so that the
  // gap boundaries are crossed all the time.
  static constexpr size_t kDefaultGap = 64 * 1024;
  explicit TextBuffer(size_t min_gap = kDefaultGap);

  // Replaces the whole text by loaded bytes: the encoding is chosen by EncodingOfLoadedText, and
  // the line end is that of the first line break (LF when there is none).
  void Load(std::string_view bytes);
  // The same for bytes read straight into the buffer: read(dst, room) puts up to room bytes at
  // dst and returns their count, 0 at the end, or -1 for a failure (then the text is empty and
  // LoadFrom returns false). expected is the size to make room for at once (a file's size);
  // a longer input grows the buffer. An exception from read leaves the text empty.
  bool LoadFrom(size_t expected, const std::function<long(char* dst, size_t room)>& read);
  // The same for a file of that size that can also be read at any offset: read_at(dst, room,
  // offset) reads like pread and is called from several threads at once. A large text is read
  // and indexed in parts side by side; what the file holds beyond expected (it grew) comes from
  // read, which starts at offset 0 when a part came out short (it shrank).
  using ReadAt = std::function<long(char* dst, size_t room, size_t offset)>;
  bool LoadFrom(size_t expected, const std::function<long(char* dst, size_t room)>& read,
                const ReadAt& read_at);
  // Empties the text and makes it a new text (UTF-8, LF).
  void Clear();

  size_t Length() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // The byte at pos; 0 at or past the end.
  char At(size_t pos) const {
    if (pos >= size_) return 0;
    return pos < gap_start_ ? data_[pos] : data_[pos + GapLength()];
  }
  // The bytes of [from, to) (clamped).
  std::string Text(size_t from, size_t to) const;
  std::string Text() const { return Text(0, size_); }
  // The two stored runs of the text: the bytes before the gap and after it.
  std::string_view FrontPart() const { return {data_.data(), gap_start_}; }
  std::string_view BackPart() const {
    return {data_.data() + gap_start_ + GapLength(), size_ - gap_start_};
  }
  // Makes the bytes [from, to) one stored run (moving the gap out of them) and returns them.
  std::string_view Contiguous(size_t from, size_t to);

  // Edits. Positions are clamped to the text; Erase removes at most what lies after pos.
  void Insert(size_t pos, std::string_view bytes);
  void Erase(size_t pos, size_t count);
  void Replace(size_t pos, size_t count, std::string_view bytes);

  // Lines: numbered from 0; LineCount() is the number of LF bytes + 1.
  size_t LineCount() const { return before_.size() + after_.size() + 1; }
  // Number of the line that holds pos.
  size_t LineOf(size_t pos) const;
  // First byte of a line (Length() for a number past the last line).
  size_t LineStart(size_t line) const;
  // Start of the line that holds pos.
  size_t LineStartAt(size_t pos) const;
  // End of the line's content (its line end's first byte, or Length()) for the line holding pos.
  size_t LineEndAt(size_t pos) const;
  // The same for the line with the given number (Length() past the last line).
  size_t LineEndOf(size_t line) const;
  // First byte of the next line, or Length() on the last line.
  size_t NextLineStart(size_t pos) const;
  // Start of the line before the one holding pos (0 on the first line).
  size_t PrevLineStart(size_t pos) const;
  // Length of the line end that starts at pos (2 for CR LF, 1 for LF), 0 when none starts there.
  size_t LineBreakLengthAt(size_t pos) const;

  // Characters. A character is one byte in a single-byte text; in a UTF-8 text it is a valid
  // multi-byte sequence or a single byte.
  size_t NextChar(size_t pos) const;
  size_t PrevChar(size_t pos) const;
  // The character at pos as Unicode (the code page 437 glyph for a stray UTF-8 byte); sets *length
  // to its byte count (0 at the end of the text).
  char32_t CharAt(size_t pos, size_t* length = nullptr) const;

  // Display column of pos: characters from the line start, tabs to the next multiple of 8.
  size_t ColumnOf(size_t pos) const;
  // The position in the line starting at line_start whose character covers column (a tab is
  // entered at its start); the line's end when the line is shorter.
  size_t PosOfColumn(size_t line_start, size_t column) const;
  // The same for a line whose content ends at line_end; *start_column becomes the column the
  // position starts at (at most column).
  size_t PosOfColumn(size_t line_start, size_t line_end, size_t column, size_t* start_column) const;
  // Lines longer than this many bytes keep points (position, column) this far apart from their
  // start, as far as a query reached, so that a column is found from the nearest point before
  // it instead of from the line start. Edits, loads and encoding changes drop the points they
  // make wrong.
  static constexpr size_t kColumnStep = 512;

  // A character of the text as CharAt reads it.
  struct DecodedChar {
    char32_t ch;
    uint32_t length;
  };
  // Decodes up to max characters from pos on, stopping before to, into out, straight from the
  // stored runs; returns their count.
  size_t DecodeChars(size_t pos, size_t to, DecodedChar* out, size_t max) const;

  // The one observer of the text, nullptr for none; it is removed before it goes.
  void SetObserver(TextObserver* observer) { observer_ = observer; }

  TextEncoding Encoding() const { return encoding_; }
  void SetEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    columns_.clear();
  }
  LineEnding LineEnd() const { return line_end_; }
  void SetLineEnd(LineEnding line_end) { line_end_ = line_end; }
  std::string_view LineEndBytes() const { return line_end_ == LineEnding::CrLf ? "\r\n" : "\n"; }

  // A character in this text's encoding; empty when a single-byte text cannot hold it.
  std::string EncodeChar(char32_t ch) const;
  // UTF-8 text (the user interface's strings) in this text's encoding; a character a single-byte
  // text cannot hold becomes '?'.
  std::string FromUtf8(std::string_view utf8) const;
  // Whether every character of the UTF-8 text can be written in this text's encoding (always
  // for a UTF-8 text; stray bytes count as characters of their own).
  bool CanHold(std::string_view utf8) const;
  // Bytes of this text as UTF-8 (a single-byte text is converted byte by byte).
  std::string ToUtf8(std::string_view bytes) const;

 private:
  size_t GapLength() const { return data_.size() - size_; }
  // Moves the gap to pos (text position), carrying the line-break index along.
  void MoveGap(size_t pos);
  // Makes room for at least count more bytes in the gap.
  void Reserve(size_t count);
  // Position of the k-th LF of the text (from 0).
  size_t BreakPos(size_t k) const;
  // Number of LF bytes before pos.
  size_t BreaksBefore(size_t pos) const;

  // A place in a line whose column is known: off bytes from the line start (in LineColumns),
  // or a text position (as NearestColumnPoint returns it).
  struct ColumnPoint {
    size_t pos;
    size_t col;
  };
  // The kept points of one long line, from its start (the first point, off 0) on.
  struct LineColumns {
    size_t start = 0;
    std::vector<ColumnPoint> points;
    uint64_t used = 0;
  };
  // Lines whose points are kept at once; the least recently used one makes room.
  static constexpr size_t kColumnLines = 64;
  // Walks the characters from *pos (at column *col) on, while they start before to_pos and end
  // at or before column to_col, reading the stored runs directly.
  void WalkColumns(size_t* pos, size_t* col, size_t to_pos, size_t to_col) const;
  // The last kept point of the line at or before pos and column, for a line from line_start to
  // line_end (its content's end); the points are extended as far as that needs.
  ColumnPoint NearestColumnPoint(size_t line_start, size_t line_end, size_t pos,
                                 size_t column) const;
  // Moves or drops the kept points after pos's removed bytes were replaced by inserted bytes.
  void ColumnsEdited(size_t pos, size_t removed, size_t inserted);

  // Storage that a resize does not zero: a loaded text is written once, by the read itself, and
  // pages of the gap are not touched before text goes there.
  template <typename T>
  struct UninitializedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U>
    UninitializedAllocator(const UninitializedAllocator<U>&) {}
    template <typename U>
    void construct(U* p) {
      ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  };
  using Storage = std::vector<char, UninitializedAllocator<char>>;

  // Reads expected bytes with read_at in parts side by side into data_, indexing and checking
  // them. Short: a part came out short (the file shrank) and nothing was kept; NotTried: the
  // text is too small for parts.
  enum class PartsRead { NotTried, Done, Short, Failed };
  PartsRead LoadInParts(size_t expected, const ReadAt& read_at, size_t* checked, bool* valid);

  size_t min_gap_;
  Storage data_;          // text before the gap, the gap, text after the gap
  size_t gap_start_ = 0;  // text position (and storage index) of the gap
  size_t size_ = 0;       // text length
  // The line-break index, split at the gap so that an edit there touches no other entry:
  // before_ holds the positions of the LFs before the gap in ascending order; after_ holds, for
  // each LF after the gap, its distance from the text's end (Length() - position) in ascending
  // order, so the LF nearest the gap is at the back.
  std::vector<size_t> before_;
  std::vector<size_t> after_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  LineEnding line_end_ = LineEnding::Lf;
  TextObserver* observer_ = nullptr;
  mutable std::vector<LineColumns> columns_;
  mutable uint64_t columnClock_ = 0;
};

// German letters and ASCII: the other case of a letter, or the character itself.
char32_t OtherCase(char32_t ch);
// Word characters for word moves and whole-word search: ASCII letters and digits, '_', and the
// letters of code points 0xC0..0x24F (the German umlauts and ß among them) except × and ÷.
bool IsWordChar(char32_t ch);
