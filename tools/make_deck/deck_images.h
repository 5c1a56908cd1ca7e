// The 53 card pictures, drawn on the kernel's surface and taken from it in the
// kernel's image layout: record k is the picture of card code k.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace dealwise::deck {

inline constexpr int kDeckRecords = 53;  // the back and the 52 faces
inline constexpr int kRecordBytes = 3570;

using CardRecord = std::array<uint8_t, kRecordBytes>;

// Draws code 0 (the back) or 1..52 on the surface at the card's place.
void DrawCard(int16_t code);

// All 53 records in code order.
std::vector<CardRecord> DrawDeck();

}  // namespace dealwise::deck
