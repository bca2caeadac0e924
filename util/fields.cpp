#include "util/fields.h"

namespace {
bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n'; }
}  // namespace

void FieldReader::SkipLineEndOrComma() {
  if (AtEnd()) return;
  char c = bytes_[at_++];
  if (c == '\r' && !AtEnd() && bytes_[at_] == '\n') ++at_;
}

std::string FieldReader::Next() {
  while (!AtEnd() && bytes_[at_] == ' ') ++at_;
  std::string field;
  if (!AtEnd() && bytes_[at_] == '"') {
    size_t close = bytes_.find('"', at_ + 1);
    if (close == std::string_view::npos) close = bytes_.size();
    field.assign(bytes_.substr(at_ + 1, close - at_ - 1));
    at_ = close == bytes_.size() ? close : close + 1;
    while (!AtEnd() && !EndsField(bytes_[at_])) ++at_;
  } else {
    size_t start = at_;
    while (!AtEnd() && !EndsField(bytes_[at_])) ++at_;
    field.assign(bytes_.substr(start, at_ - start));
  }
  SkipLineEndOrComma();
  return field;
}
