// SHA-256 (FIPS 180-4), for recognising content again by a digest that cannot be forged by
// choosing the content (the trusted command templates).
#pragma once

#include <string>
#include <string_view>

// The digest of bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
