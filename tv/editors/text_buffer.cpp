#include "tv/editors/text_buffer.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tv/platform/text_rule.h"

namespace {

// A text is read in blocks small enough to stay in the cache while they are indexed.
constexpr size_t kReadBlock = size_t{1} << 20;

enum class Utf8Check { Valid, Cut, Invalid };

// Checks the bytes from *pos up to end as UTF-8 (a sequence may run on past end, up to the
// text's end) and leaves *pos after the last sequence checked, or at the one that failed. A
// sequence that the text's end cuts short is Cut while more text is to come (last false).
Utf8Check CheckUtf8(std::string_view text, size_t* pos, size_t end, bool last) {
  const char* base = text.data();
  size_t p = *pos;
  while (p < end) {
    // Runs of ASCII eight bytes at a time.
    while (p + 8 <= end) {
      uint64_t word;
      std::memcpy(&word, base + p, 8);
      if (word & 0x8080808080808080ULL) break;
      p += 8;
    }
    if (p >= end) break;
    if (static_cast<uint8_t>(base[p]) < 0x80) {
      ++p;
      continue;
    }
    const size_t len = Utf8SequenceLength(text, p);
    if (len == 0) {
      *pos = p;
      return !last && text.size() - p < 4 ? Utf8Check::Cut : Utf8Check::Invalid;
    }
    p += len;
  }
  *pos = p;
  return Utf8Check::Valid;
}

// The read fills fresh memory page by page, and a fault at each first touch of a 4 KB page is
// the largest part of a large text's load. The pages the text will take are made present in one
// call instead; the part the gap takes is left untouched, so the memory in use stays that of
// the text.
void MakePagesPresent(char* data, size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  constexpr size_t kWorthIt = size_t{1} << 20;
  if (bytes < kWorthIt) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
  // Older kernels do not know the advice; then the pages come as the read touches them.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

// Indexes the line breaks of base[from, to), just read, into breaks and checks the bytes as
// UTF-8 from *checked on; a sequence cut by the block's end waits for the next block unless
// last. *valid becomes false at the first byte that is not UTF-8.
template <typename Breaks>
void IndexBlock(const char* base, size_t from, size_t to, Breaks& breaks, size_t* checked,
                bool* valid, bool last) {
  const std::string_view text(base, to);
  Utf8Check state = *valid ? Utf8Check::Valid : Utf8Check::Invalid;
  size_t check = *checked;  // the UTF-8 check has passed the bytes before it
  size_t pos = from;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the line breaks from one compare, and a block without a byte
  // above 0x7F needs no UTF-8 check at all.
  const __m128i newline = _mm_set1_epi8('\n');
  for (; pos + 16 <= to; pos += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + pos));
    for (auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
         found != 0; found &= found - 1) {
      breaks.push_back(pos + static_cast<size_t>(__builtin_ctz(found)));
    }
    if (state != Utf8Check::Valid || check >= pos + 16) continue;
    if (_mm_movemask_epi8(bytes) == 0 && check >= pos) {
      check = pos + 16;
      continue;
    }
    state = CheckUtf8(text, &check, pos + 16, last);
  }
#endif
  for (const char* p = base + pos; p < base + to; ++p) {
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(base + to - p)));
    if (p == nullptr) break;
    breaks.push_back(static_cast<size_t>(p - base));
  }
  if (state == Utf8Check::Valid) state = CheckUtf8(text, &check, to, last);
  if (state == Utf8Check::Invalid) {
    *valid = false;
  } else {
    *checked = check;
  }
}

// Room for the line breaks of a text whose first `first` bytes held `found` of them, `total`
// bytes in all, and an eighth more. Reserved room costs no memory until it is used, and growing
// by doubling would hold two copies of the index at its last step, when the text is all in
// memory.
size_t ExpectedBreaks(size_t found, size_t first, size_t total) {
  const size_t estimate = found * (total / std::max<size_t>(first, 1) + 1);
  // No text has more line breaks than bytes.
  return std::min(estimate + estimate / 8 + 64, total + 1);
}

// Memory taken from the system for itself and given back to it when freed: the allocator keeps
// what a helper thread frees in that thread's arena, where it would stay in use beside the
// text's index the parts are copied into.
template <typename T>
struct PageAllocator {
  using value_type = T;
  PageAllocator() = default;
  template <typename U>
  explicit PageAllocator(const PageAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p =
        mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) { munmap(p, n * sizeof(T)); }
  friend bool operator==(const PageAllocator&, const PageAllocator&) { return true; }
  friend bool operator!=(const PageAllocator&, const PageAllocator&) { return false; }
};

// One part of a text read side by side with the others.
struct LoadPart {
  size_t from = 0;
  size_t to = 0;
  std::vector<size_t, PageAllocator<size_t>> breaks;
  size_t checkStart = 0;  // the first byte that is no continuation byte: the check starts there
  size_t checked = 0;
  bool valid = true;
  bool readError = false;
  bool shortRead = false;
  std::exception_ptr error;
};

bool IsContinuationByte(char c) {
  return (static_cast<uint8_t>(c) & 0xC0) == 0x80;
}

void ReadPart(char* base, LoadPart& part, const TextBuffer::ReadAt& read_at, bool first_part) {
  try {
    MakePagesPresent(base + part.from, part.to - part.from);
    // Room for the first block's breaks (a line of 16 bytes on average), so that they do not
    // take a mapping of their own at each doubling; ExpectedBreaks sizes the rest after it.
    part.breaks.reserve(kReadBlock / 16);
    size_t pos = part.from;
    part.checkStart = part.checked = part.from;
    // The bytes before the first lead byte belong to a sequence of the part before; the check
    // across the border is made when all parts are read.
    bool skipping = !first_part;
    while (pos < part.to) {
      const long n = read_at(base + pos, std::min(kReadBlock, part.to - pos), pos);
      if (n < 0) {
        part.readError = true;
        return;
      }
      if (n == 0) {
        part.shortRead = true;
        return;
      }
      const size_t end = pos + static_cast<size_t>(n);
      while (skipping && part.checkStart < end && IsContinuationByte(base[part.checkStart])) {
        ++part.checkStart;
      }
      if (skipping && part.checkStart < end) skipping = false;
      part.checked = std::max(part.checked, part.checkStart);
      IndexBlock(base, pos, end, part.breaks, &part.checked, &part.valid, false);
      if (pos == part.from && end < part.to) {
        part.breaks.reserve(
            ExpectedBreaks(part.breaks.size(), end - part.from, part.to - part.from));
      }
      pos = end;
    }
  } catch (...) {
    part.error = std::current_exception();
  }
}

}  // namespace

TextBuffer::TextBuffer(size_t min_gap) : min_gap_(std::max<size_t>(min_gap, 1)) {
  data_.resize(min_gap_);
}

void TextBuffer::Load(std::string_view bytes) {
  size_t done = 0;
  LoadFrom(bytes.size(), [&](char* dst, size_t room) {
    const size_t n = std::min(room, bytes.size() - done);
    if (n > 0) std::memcpy(dst, bytes.data() + done, n);
    done += n;
    return static_cast<long>(n);
  });
}

bool TextBuffer::LoadFrom(size_t expected,
                          const std::function<long(char* dst, size_t room)>& read) {
  return LoadFrom(expected, read, nullptr);
}

bool TextBuffer::LoadFrom(size_t expected, const std::function<long(char* dst, size_t room)>& read,
                          const ReadAt& read_at) {
  Storage().swap(data_);  // the old text goes before the new one is read
  columns_.clear();
  before_.clear();
  after_.clear();
  size_ = gap_start_ = 0;
  bool ok = true;
  try {
    data_.resize(expected + std::max(min_gap_, expected / 8));
    size_t checked = 0;
    bool valid = true;
    const PartsRead parts =
        read_at ? LoadInParts(expected, read_at, &checked, &valid) : PartsRead::NotTried;
    if (parts != PartsRead::Done) MakePagesPresent(data_.data(), expected);
    // After the parts, whatever the file gained meanwhile is read from where they ended.
    for (ok = parts != PartsRead::Failed; ok;) {
      if (size_ == data_.size()) data_.resize(size_ + std::max(min_gap_, size_ / 8));
      const size_t room = std::min(kReadBlock, data_.size() - size_);
      const long n = parts == PartsRead::Done ? read_at(data_.data() + size_, room, size_)
                                              : read(data_.data() + size_, room);
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) {
        IndexBlock(data_.data(), size_, size_, before_, &checked, &valid, true);
        break;
      }
      IndexBlock(data_.data(), size_, size_ + static_cast<size_t>(n), before_, &checked, &valid,
                 false);
      if (size_ == 0 && parts != PartsRead::Done && static_cast<size_t>(n) < expected) {
        before_.reserve(ExpectedBreaks(before_.size(), static_cast<size_t>(n), expected));
      }
      size_ += static_cast<size_t>(n);
    }
    // A text that is not UTF-8 is read in the code page it declares (Latin-1 when none).
    if (valid) {
      encoding_ = TextEncoding::Utf8;
    } else {
      const TextEncoding declared = DeclaredEncoding(std::string_view(data_.data(), size_));
      encoding_ = declared == TextEncoding::Utf8 ? TextEncoding::Latin1 : declared;
    }
  } catch (...) {
    Clear();
    throw;
  }
  if (!ok) {
    Clear();
    return false;
  }
  gap_start_ = size_;
  line_end_ = LineEnding::Lf;
  if (!before_.empty() && before_.front() > 0 && data_[before_.front() - 1] == '\r') {
    line_end_ = LineEnding::CrLf;
  }
  if (observer_) observer_->TextReplaced(*this);
  return true;
}

TextBuffer::PartsRead TextBuffer::LoadInParts(size_t expected, const ReadAt& read_at,
                                              size_t* checked, bool* valid) {
  // Parts of at least 2 MB, one per core up to eight: reading into fresh memory is mostly the
  // kernel's page faults, which run side by side on separate cores.
  constexpr size_t kLeastPart = size_t{2} << 20;
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t count = std::min({cores, size_t{8}, expected / kLeastPart});
  if (count < 2) return PartsRead::NotTried;
  std::vector<LoadPart> parts(count);
  for (size_t i = 0; i < count; ++i) {
    parts[i].from = expected / count * i;
    parts[i].to = i + 1 == count ? expected : expected / count * (i + 1);
  }
  char* base = data_.data();
  {
    // The helpers take no signal: the program's handlers run on the main thread as ever.
    sigset_t all;
    sigset_t old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    std::vector<std::thread> helpers;
    size_t started = 1;
    try {
      for (; started < count; ++started) {
        helpers.emplace_back(ReadPart, base, std::ref(parts[started]), std::cref(read_at), false);
      }
    } catch (const std::system_error&) {
      // No more threads: the main thread reads the rest of the parts itself.
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    ReadPart(base, parts[0], read_at, true);
    for (size_t i = started; i < count; ++i) ReadPart(base, parts[i], read_at, false);
    for (std::thread& helper : helpers) helper.join();
  }
  for (LoadPart& part : parts) {
    if (part.error) std::rethrow_exception(part.error);
  }
  for (LoadPart& part : parts) {
    if (part.readError) return PartsRead::Failed;
  }
  for (LoadPart& part : parts) {
    if (part.shortRead) return PartsRead::Short;
  }
  size_t breaks = 0;
  for (const LoadPart& part : parts) breaks += part.breaks.size();
  before_.reserve(breaks);
  bool ok = true;
  for (size_t i = 0; i < count; ++i) {
    before_.insert(before_.end(), parts[i].breaks.begin(), parts[i].breaks.end());
    // Each part's breaks go as soon as they are copied, so that the index is held about once.
    decltype(parts[i].breaks)().swap(parts[i].breaks);
    ok = ok && parts[i].valid;
    // Across the border: the check of the part before ends exactly where this part's starts,
    // or a byte between them belongs to no valid sequence.
    if (ok && i + 1 < count) {
      size_t pos = parts[i].checked;
      const size_t end = parts[i + 1].checkStart;
      ok = CheckUtf8(std::string_view(base, parts[i + 1].to), &pos, end, false) ==
               Utf8Check::Valid &&
           pos == end;
    }
  }
  size_ = expected;
  *checked = parts.back().checked;
  *valid = ok;
  return PartsRead::Done;
}

void TextBuffer::Clear() {
  Storage(min_gap_).swap(data_);
  columns_.clear();
  size_ = 0;
  gap_start_ = 0;
  before_.clear();
  after_.clear();
  encoding_ = TextEncoding::Utf8;
  line_end_ = LineEnding::Lf;
  if (observer_) observer_->TextReplaced(*this);
}

std::string TextBuffer::Text(size_t from, size_t to) const {
  to = std::min(to, size_);
  if (from >= to) return {};
  std::string out;
  out.reserve(to - from);
  if (from < gap_start_) {
    out.append(data_.data() + from, std::min(to, gap_start_) - from);
  }
  if (to > gap_start_) {
    size_t start = std::max(from, gap_start_);
    out.append(data_.data() + start + GapLength(), to - start);
  }
  return out;
}

std::string_view TextBuffer::Contiguous(size_t from, size_t to) {
  to = std::min(to, size_);
  from = std::min(from, to);
  if (from < gap_start_ && to > gap_start_) {
    // Move whichever part is smaller across the gap.
    MoveGap(gap_start_ - from <= to - gap_start_ ? from : to);
  }
  const char* base = from < gap_start_ ? data_.data() + from : data_.data() + from + GapLength();
  return {base, to - from};
}

void TextBuffer::MoveGap(size_t pos) {
  pos = std::min(pos, size_);
  size_t gap = GapLength();
  if (pos < gap_start_) {
    std::memmove(data_.data() + pos + gap, data_.data() + pos, gap_start_ - pos);
    while (!before_.empty() && before_.back() >= pos) {
      after_.push_back(size_ - before_.back());
      before_.pop_back();
    }
  } else if (pos > gap_start_) {
    std::memmove(data_.data() + gap_start_, data_.data() + gap_start_ + gap, pos - gap_start_);
    while (!after_.empty() && size_ - after_.back() < pos) {
      before_.push_back(size_ - after_.back());
      after_.pop_back();
    }
  }
  gap_start_ = pos;
}

void TextBuffer::Reserve(size_t count) {
  if (GapLength() >= count) return;
  size_t new_gap = std::max({count, min_gap_, size_ / 8});
  Storage grown(size_ + new_gap);
  std::memcpy(grown.data(), data_.data(), gap_start_);
  std::memcpy(grown.data() + gap_start_ + new_gap, data_.data() + gap_start_ + GapLength(),
              size_ - gap_start_);
  data_.swap(grown);
}

void TextBuffer::Insert(size_t pos, std::string_view bytes) {
  if (bytes.empty()) return;
  pos = std::min(pos, size_);
  Reserve(bytes.size());
  MoveGap(pos);
  std::memcpy(data_.data() + gap_start_, bytes.data(), bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') before_.push_back(pos + i);
  }
  gap_start_ += bytes.size();
  size_ += bytes.size();
  if (!columns_.empty()) ColumnsEdited(pos, 0, bytes.size());
  if (observer_) observer_->TextChanged(*this, pos, 0, bytes.size());
}

void TextBuffer::Erase(size_t pos, size_t count) {
  pos = std::min(pos, size_);
  count = std::min(count, size_ - pos);
  if (count == 0) return;
  MoveGap(pos);
  // The erased bytes are the first count bytes after the gap.
  while (!after_.empty() && size_ - after_.back() < pos + count) after_.pop_back();
  size_ -= count;
  if (!columns_.empty()) ColumnsEdited(pos, count, 0);
  if (observer_) observer_->TextChanged(*this, pos, count, 0);
}

void TextBuffer::Replace(size_t pos, size_t count, std::string_view bytes) {
  Erase(pos, count);
  Insert(pos, bytes);
}

size_t TextBuffer::BreakPos(size_t k) const {
  if (k < before_.size()) return before_[k];
  return size_ - after_[after_.size() - 1 - (k - before_.size())];
}

size_t TextBuffer::BreaksBefore(size_t pos) const {
  size_t count =
      static_cast<size_t>(std::lower_bound(before_.begin(), before_.end(), pos) - before_.begin());
  if (pos > gap_start_) {
    // LFs at p in [gap, pos): their distances size_ - p exceed size_ - pos.
    count += static_cast<size_t>(after_.end() -
                                 std::upper_bound(after_.begin(), after_.end(), size_ - pos));
  }
  return count;
}

size_t TextBuffer::LineOf(size_t pos) const {
  return BreaksBefore(std::min(pos, size_));
}

size_t TextBuffer::LineStart(size_t line) const {
  if (line == 0) return 0;
  if (line - 1 < before_.size() + after_.size()) return BreakPos(line - 1) + 1;
  return size_;
}

size_t TextBuffer::LineStartAt(size_t pos) const {
  return LineStart(LineOf(pos));
}

size_t TextBuffer::LineEndAt(size_t pos) const {
  return LineEndOf(LineOf(pos));
}

size_t TextBuffer::LineEndOf(size_t line) const {
  if (line >= before_.size() + after_.size()) return size_;
  size_t end = BreakPos(line);
  if (end > LineStart(line) && At(end - 1) == '\r') --end;
  return end;
}

size_t TextBuffer::NextLineStart(size_t pos) const {
  size_t line = LineOf(pos);
  if (line >= before_.size() + after_.size()) return size_;
  return BreakPos(line) + 1;
}

size_t TextBuffer::PrevLineStart(size_t pos) const {
  size_t line = LineOf(pos);
  return line == 0 ? 0 : LineStart(line - 1);
}

size_t TextBuffer::LineBreakLengthAt(size_t pos) const {
  if (pos >= size_) return 0;
  char c = At(pos);
  if (c == '\n') return 1;
  if (c == '\r' && At(pos + 1) == '\n' && pos + 1 < size_) return 2;
  return 0;
}

namespace {
// Up to four bytes of the text from pos, for the UTF-8 routines that take a string_view.
std::string_view Window(const TextBuffer& text, size_t pos, char (&buf)[4]) {
  size_t n = std::min<size_t>(4, text.Length() - pos);
  for (size_t i = 0; i < n; ++i) buf[i] = text.At(pos + i);
  return {buf, n};
}
}  // namespace

size_t TextBuffer::NextChar(size_t pos) const {
  if (pos >= size_) return size_;
  unsigned char c = static_cast<unsigned char>(At(pos));
  if (c == '\r') return pos + (LineBreakLengthAt(pos) == 2 ? 2 : 1);
  if (c < 0x80 || encoding_ != TextEncoding::Utf8) return pos + 1;
  char buf[4];
  size_t n = Utf8SequenceLength(Window(*this, pos, buf), 0);
  return pos + (n == 0 ? 1 : n);
}

size_t TextBuffer::PrevChar(size_t pos) const {
  pos = std::min(pos, size_);
  if (pos == 0) return 0;
  unsigned char c = static_cast<unsigned char>(At(pos - 1));
  if (c == '\n') return pos >= 2 && At(pos - 2) == '\r' ? pos - 2 : pos - 1;
  if (c < 0x80 || encoding_ != TextEncoding::Utf8) return pos - 1;
  // A valid sequence ending at pos starts with a lead byte, which no earlier sequence can
  // contain, so this agrees with reading forward from the line start.
  for (size_t k = 2; k <= 4 && k <= pos; ++k) {
    char buf[4];
    if (Utf8SequenceLength(Window(*this, pos - k, buf), 0) == k) return pos - k;
  }
  return pos - 1;
}

char32_t TextBuffer::CharAt(size_t pos, size_t* length) const {
  if (pos >= size_) {
    if (length) *length = 0;
    return 0;
  }
  unsigned char c = static_cast<unsigned char>(At(pos));
  if (c < 0x80 || encoding_ != TextEncoding::Utf8) {
    if (length) *length = 1;
    return DecodeByte(encoding_, c);
  }
  char buf[4];
  std::string_view w = Window(*this, pos, buf);
  size_t n = Utf8SequenceLength(w, 0);
  if (n == 0) {
    if (length) *length = 1;
    return Cp437ToUnicode(c);
  }
  char32_t ch = 0;
  DecodeDisplayChar(w, 0, ch);
  if (length) *length = n;
  return ch;
}

namespace {
// Whether one of the eight bytes of word is byte.
bool HasByte(uint64_t word, uint8_t byte) {
  const uint64_t v = word ^ (0x0101010101010101ULL * byte);
  return ((v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL) != 0;
}
}  // namespace

void TextBuffer::WalkColumns(size_t* pos, size_t* col, size_t to_pos, size_t to_col) const {
  size_t p = *pos, c = *col;
  to_pos = std::min(to_pos, size_);
  const bool utf8 = encoding_ == TextEncoding::Utf8;
  while (p < to_pos) {
    // The stored run that holds p, indexed by text position.
    const bool front = p < gap_start_;
    const char* base = front ? data_.data() : data_.data() + GapLength();
    const size_t run_end = front ? gap_start_ : size_;
    const size_t stop = std::min(to_pos, run_end);
    while (p < stop) {
      // Eight characters at a time while they are ASCII other than tab and CR.
      while (p + 8 <= stop && c + 8 <= to_col) {
        uint64_t word;
        std::memcpy(&word, base + p, 8);
        if ((word & 0x8080808080808080ULL) || HasByte(word, '\t') || HasByte(word, '\r')) break;
        p += 8;
        c += 8;
      }
      if (p >= stop) break;
      const auto b = static_cast<unsigned char>(base[p]);
      size_t next = c + 1, len = 1;
      if (b == '\t') {
        next = (c / kTabWidth + 1) * kTabWidth;
      } else if (b == '\r') {
        len = LineBreakLengthAt(p) == 2 ? 2 : 1;
      } else if (b >= 0x80 && utf8) {
        if (p + 4 <= run_end || run_end == size_) {
          len = Utf8SequenceLength(std::string_view(base + p, std::min<size_t>(4, run_end - p)), 0);
          if (len == 0) len = 1;
        } else {
          len = NextChar(p) - p;  // a sequence the gap may cut
        }
      }
      if (next > to_col) {
        *pos = p;
        *col = c;
        return;
      }
      c = next;
      p += len;
    }
  }
  *pos = p;
  *col = c;
}

TextBuffer::ColumnPoint TextBuffer::NearestColumnPoint(size_t line_start, size_t line_end,
                                                       size_t pos, size_t column) const {
  LineColumns* line = nullptr;
  for (LineColumns& kept : columns_) {
    if (kept.start == line_start) {
      line = &kept;
      break;
    }
  }
  if (line == nullptr) {
    if (columns_.size() < kColumnLines) {
      line = &columns_.emplace_back();
    } else {
      line = &*std::min_element(
          columns_.begin(), columns_.end(),
          [](const LineColumns& a, const LineColumns& b) { return a.used < b.used; });
      line->points.clear();
    }
    line->start = line_start;
    line->points.push_back({0, 0});
  }
  line->used = ++columnClock_;
  std::vector<ColumnPoint>& points = line->points;
  const size_t reach = std::min(pos, line_end) - line_start;
  while (points.back().pos + kColumnStep <= reach && points.back().col <= column) {
    ColumnPoint next{line_start + points.back().pos, points.back().col};
    WalkColumns(&next.pos, &next.col, next.pos + kColumnStep, SIZE_MAX);
    points.push_back({next.pos - line_start, next.col});
  }
  // The points grow in both position and column: the last one within both bounds.
  auto it = std::partition_point(points.begin(), points.end(), [&](const ColumnPoint& point) {
    return line_start + point.pos <= pos && point.col <= column;
  });
  const ColumnPoint& found = *(it - 1);  // the first point (the line start) always qualifies
  return {line_start + found.pos, found.col};
}

void TextBuffer::ColumnsEdited(size_t pos, size_t removed, size_t inserted) {
  for (auto it = columns_.begin(); it != columns_.end();) {
    LineColumns& line = *it;
    if (pos + removed < line.start) {
      // Before the line break ahead of the line: the line moves as a whole.
      line.start = line.start - removed + inserted;
    } else if (pos >= line.start) {
      // A character is read from at most four bytes: the points that far before the edit stay.
      auto keep = std::partition_point(
          line.points.begin() + 1, line.points.end(),
          [&](const ColumnPoint& point) { return line.start + point.pos + 4 <= pos; });
      line.points.erase(keep, line.points.end());
    } else {
      it = columns_.erase(it);
      continue;
    }
    ++it;
  }
}

size_t TextBuffer::ColumnOf(size_t pos) const {
  pos = std::min(pos, size_);
  const size_t start = LineStartAt(pos);
  size_t p = start, col = 0;
  if (pos - start > kColumnStep) {
    const ColumnPoint point = NearestColumnPoint(start, LineEndAt(start), pos, SIZE_MAX);
    p = point.pos;
    col = point.col;
  }
  WalkColumns(&p, &col, pos, SIZE_MAX);
  return col;
}

size_t TextBuffer::PosOfColumn(size_t line_start, size_t column) const {
  size_t start_column = 0;
  return PosOfColumn(line_start, LineEndAt(line_start), column, &start_column);
}

size_t TextBuffer::PosOfColumn(size_t line_start, size_t end, size_t column,
                               size_t* start_column) const {
  size_t p = std::min(line_start, size_), col = 0;
  if (end - p > kColumnStep && column > kColumnStep / kTabWidth) {
    const ColumnPoint point = NearestColumnPoint(p, end, end, column);
    p = point.pos;
    col = point.col;
  }
  WalkColumns(&p, &col, end, column);
  *start_column = col;
  return p;
}

size_t TextBuffer::DecodeChars(size_t pos, size_t to, DecodedChar* out, size_t max) const {
  to = std::min(to, size_);
  const bool utf8 = encoding_ == TextEncoding::Utf8;
  size_t count = 0;
  while (pos < to && count < max) {
    const bool front = pos < gap_start_;
    const char* base = front ? data_.data() : data_.data() + GapLength();
    const size_t run_end = front ? gap_start_ : size_;
    const size_t stop = std::min(to, run_end);
    while (pos < stop && count < max) {
      const auto b = static_cast<unsigned char>(base[pos]);
      DecodedChar& d = out[count++];
      if (b < 0x80) {
        d = {b, 1};
      } else if (!utf8) {
        d = {DecodeByte(encoding_, b), 1};
      } else if (pos + 4 <= run_end || run_end == size_) {
        const std::string_view w(base + pos, std::min<size_t>(4, run_end - pos));
        const size_t n = Utf8SequenceLength(w, 0);
        if (n == 0) {
          d = {Cp437ToUnicode(b), 1};
        } else {
          DecodeDisplayChar(w, 0, d.ch);
          d.length = static_cast<uint32_t>(n);
        }
      } else {
        size_t n = 0;
        d.ch = CharAt(pos, &n);  // a sequence the gap may cut
        d.length = static_cast<uint32_t>(n);
      }
      pos += d.length;
    }
  }
  return count;
}

std::string TextBuffer::EncodeChar(char32_t ch) const {
  if (ch < 0x80) return std::string(1, static_cast<char>(ch));
  if (encoding_ == TextEncoding::Utf8) return EncodeUtf8(ch);
  int code = EncodeByte(encoding_, ch);
  return code < 0 ? std::string() : std::string(1, static_cast<char>(code));
}

std::string TextBuffer::FromUtf8(std::string_view utf8) const {
  if (encoding_ == TextEncoding::Utf8) return std::string(utf8);
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    size_t n = c < 0x80 ? 0 : Utf8SequenceLength(utf8, i);
    if (n == 0) {
      out += static_cast<char>(c);  // ASCII, or a stray byte kept as it is
      ++i;
      continue;
    }
    char32_t ch = 0;
    DecodeDisplayChar(utf8, i, ch);
    int code = EncodeByte(encoding_, ch);
    out += code < 0 ? '?' : static_cast<char>(code);
    i += n;
  }
  return out;
}

bool TextBuffer::CanHold(std::string_view utf8) const {
  if (encoding_ == TextEncoding::Utf8) return true;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = static_cast<unsigned char>(utf8[i]) < 0x80 ? 0 : Utf8SequenceLength(utf8, i);
    if (n == 0) {
      ++i;
      continue;
    }
    char32_t ch = 0;
    DecodeDisplayChar(utf8, i, ch);
    if (EncodeByte(encoding_, ch) < 0) return false;
    i += n;
  }
  return true;
}

std::string TextBuffer::ToUtf8(std::string_view bytes) const {
  if (encoding_ == TextEncoding::Utf8) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    unsigned char c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      out += b;
    } else {
      out += EncodeUtf8(DecodeByte(encoding_, c));
    }
  }
  return out;
}

char32_t OtherCase(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return ch - 32;
  if (ch >= 'A' && ch <= 'Z') return ch + 32;
  // Latin-1 letters: à..þ and À..Þ differ by 0x20 (÷ and × are no letters).
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 0x20;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 0x20;
  return ch;
}

bool IsWordChar(char32_t ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
      ch == '_') {
    return true;
  }
  return ch >= 0xC0 && ch <= 0x24F && ch != 0xD7 && ch != 0xF7;
}
