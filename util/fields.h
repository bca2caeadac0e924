#pragma once
// The field reader of the list-box files: the file's bytes read one field at
// a time.
//
// - Blanks (spaces) at the start of a field are skipped.
// - A field that then begins with a double quotation mark runs to the next
//   one, commas and line ends included; the two marks are dropped. Whatever
//   follows the closing mark up to the next comma or line end is dropped too.
//   A mark that is never closed runs to the end of the file.
// - Any other field runs to the next comma or line end and keeps its
//   trailing blanks.
// - The comma or line end that ends a field is consumed with it. A line end
//   is CR LF, a lone CR or a lone LF. An empty line is one empty field, and
//   the end of the file right after a comma or line end gives no further field.
#include <cstddef>
#include <string>
#include <string_view>

class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_.size(); }
  // The next field's bytes; call only while !AtEnd().
  std::string Next();

 private:
  void SkipLineEndOrComma();
  std::string_view bytes_;
  size_t at_ = 0;
};
