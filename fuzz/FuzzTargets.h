#pragma once
// What the fuzz targets do with one input, apart from libFuzzer, so that the
// regression test runs every kept input through the same code. Each call
// aborts on a fault (a crash, a sanitizer report, a save that cannot be read
// back); a Word error for bad input is the expected answer and is swallowed.
#include <cstddef>
#include <cstdint>

namespace quillo::fuzz {

// Reads the bytes as a .docx (package, XML, model), lays it out and prints its
// first pages to a PDF file in the temporary folder, saves what was read to
// memory and reads the saved bytes back. Answers whether the bytes were read
// and saved as a document (false: refused with a reason).
bool readDocx(const std::uint8_t* data, std::size_t size);

// Pastes the bytes as RTF over the whole text of a blank document. Answers
// whether they were pasted as RTF.
bool readRtf(const std::uint8_t* data, std::size_t size);

}  // namespace quillo::fuzz
