/*
 * Runs a statement to its end in the constructor and hands out its rows afterwards. The driver
 * gives each row to take, which packs it into a block of bytes; a full block goes to a temporary
 * file with its size in front. A result that never fills a block stays in memory, and otherwise
 * next refills the same buffer from the file.
 */
#include "platform/database/PendingRows.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/database/Table.h"

namespace qarn1 {
namespace {

constexpr std::size_t blockSize = 1 << 20;
/// What a cell takes at most besides its characters: its kind, and a number or a length.
constexpr std::size_t cellOverhead = 1 + sizeof(std::int64_t);

template <class Plain>
char* put(char* place, Plain value) {
  // Values lie packed in the block without alignment, so they are copied as bytes and not through
  // a cast pointer.
  std::memcpy(place, &value, sizeof value);
  return place + sizeof value;
}

template <class Plain>
Plain get(const std::vector<char>& block, std::size_t& position) {
  Plain value;
  std::memcpy(&value, block.data() + position, sizeof value);
  position += sizeof value;
  return value;
}

[[noreturn]] void failOnFile() {
  throw DatabaseError(Failure::Storage, "Archivo temporal: " + std::generic_category().message(errno));
}

}  // namespace

PendingRows::PendingRows(std::string_view sql, Lock lock) {
  connection().run(sql, {}, this, lock);
  if (!file_) return;
  // The last block joins the others. This leaves size_ at 0, equal to position_, so the first call
  // of next reads from the start of the file.
  writeBlock();
  if (std::fseek(file_.get(), 0, SEEK_SET) != 0) failOnFile();
}

bool PendingRows::next(Table& table) {
  if (position_ == size_ && !readBlock()) return false;

  const std::vector<Field*>& fields = table.fields();
  table.forgetTaken();
  Row& stored = table.lastRead();
  stored.resize(fields.size());
  for (std::size_t column = 0; column < columns_; ++column) {
    const Cell cell = readCell();
    // The cell has been read even when no field takes it, as position_ must move past it.
    if (column >= fields.size()) continue;
    stored[column] = cell.valueFor(*fields[column]);
    fields[column]->assign(stored[column]);
  }
  for (std::size_t column = columns_; column < fields.size(); ++column) fields[column]->clear();
  // Only a whole record can be rewritten.
  if (columns_ != fields.size()) stored.clear();
  return true;
}

void PendingRows::take(std::span<const Cell> row) {
  // Checked before a row is added, so a block holds whole rows and may exceed the limit by its
  // last one.
  if (size_ >= blockSize) writeBlock();
  columns_ = row.size();

  std::size_t needed = size_;
  for (const Cell& cell : row) needed += cellOverhead + cell.text.size();
  // The buffer only grows, so any block written from it fits when it is read back.
  if (needed > block_.size()) block_.resize(needed * 2);

  char* place = block_.data() + size_;
  for (const Cell& cell : row) {
    place = put(place, cell.kind);
    if (cell.kind == Cell::Kind::Integer) {
      place = put(place, cell.integer);
    } else if (cell.kind == Cell::Kind::Real) {
      place = put(place, cell.real);
    } else if (cell.kind == Cell::Kind::Text) {
      place = put(place, static_cast<std::uint32_t>(cell.text.size()));
      place += cell.text.copy(place, cell.text.size());
    }
  }
  size_ = place - block_.data();
}

Cell PendingRows::readCell() {
  Cell cell{.kind = get<Cell::Kind>(block_, position_)};
  if (cell.kind == Cell::Kind::Integer) {
    cell.integer = get<std::int64_t>(block_, position_);
  } else if (cell.kind == Cell::Kind::Real) {
    cell.real = get<double>(block_, position_);
  } else if (cell.kind == Cell::Kind::Text) {
    const auto length = get<std::uint32_t>(block_, position_);
    // Points into block_ without a copy, so it holds only until readBlock overwrites the buffer.
    cell.text = {block_.data() + position_, length};
    position_ += length;
  }
  return cell;
}

void PendingRows::writeBlock() {
  if (!file_) file_.reset(std::tmpfile());
  if (!file_ || std::fwrite(&size_, sizeof size_, 1, file_.get()) != 1 ||
      std::fwrite(block_.data(), size_, 1, file_.get()) != 1) {
    failOnFile();
  }
  size_ = 0;
}

bool PendingRows::readBlock() {
  if (!file_) return false;
  std::size_t size = 0;
  if (std::fread(&size, sizeof size, 1, file_.get()) != 1) {
    // A short read without an error is the normal end of the file.
    if (std::ferror(file_.get())) failOnFile();
    return false;
  }
  if (size > block_.size() || std::fread(block_.data(), size, 1, file_.get()) != 1) failOnFile();
  size_ = size;
  position_ = 0;
  return true;
}

}  // namespace qarn1
