/*
 * Builds the eight-character code of an account and reads the id back out of it. The id is written
 * in base 36 with a shuffled digit table, and its five digits are scattered over fixed places; the
 * other three places hold the creation day and two digits of the milliseconds. Decoding gathers
 * just the five id places, so both directions must share `kUserIdPlaces` and the table.
 */
#include "design/user_code.h"

namespace {

// Players hand their codes around, so neither order may ever change.
constexpr std::string_view kDecimal36Table = "T7HQ2RN9MA4CX0KZ5EW8BJ1VGS6DY3LPUFIO";
constexpr std::array<std::size_t, 5> kUserIdPlaces{5, 1, 6, 3, 2};

constexpr int kCodeBase = 36;
constexpr std::size_t kCodeLength = 8;
constexpr std::size_t kDayPlace = 4;
constexpr std::size_t kVisibleLength = 4;

}  // namespace

std::string UserCode::GetUserCode(int userId, DateTime createTime) {
    std::string id = EncodeDecimal(userId, kCodeBase);
    // The table's first character is the digit zero, so padding on the left keeps the value: id 37
    // becomes HH, then TTTHH, and decodes to 37 again.
    if (id.size() < kUserIdPlaces.size()) id.insert(0, kUserIdPlaces.size() - id.size(), kDecimal36Table[0]);
    // The added zero guarantees a second digit to index: 7 gives 70.
    const std::string milliseconds = std::to_string(createTime.Millisecond()) + "0";

    std::string code(kCodeLength, ' ');
    code.front() = kDecimal36Table[milliseconds[0] - '0'];
    code.back() = kDecimal36Table[milliseconds[1] - '0'];
    code[kDayPlace] = kDecimal36Table[createTime.Day()];
    for (std::size_t digit = 0; digit < kUserIdPlaces.size(); ++digit) code[kUserIdPlaces[digit]] = id[digit];
    return code;
}

std::string UserCode::Hidden(std::string_view userCode) {
    return std::string(userCode.substr(0, kVisibleLength)) + "****";
}

int UserCode::GetUserIDFromUserCode(std::string_view userCode) {
    if (userCode.size() != kCodeLength) return 0;
    std::string id;
    for (const std::size_t place : kUserIdPlaces) id += userCode[place];
    return DecodeDecimal(id, kCodeBase);
}

std::string UserCode::EncodeDecimal(int dec, int decimalValue) {
    if (decimalValue < 2 || decimalValue > kCodeBase || dec < 0) return "";
    const char lastDigit = kDecimal36Table[dec % decimalValue];
    return (dec < decimalValue ? "" : EncodeDecimal(dec / decimalValue, decimalValue)) + lastDigit;
}

int UserCode::DecodeDecimal(std::string_view code, int decimalValue) {
    int value = 0;
    for (const char digit : ToUpper(code)) value = value * decimalValue + GetDecodeIndex(digit);
    return value;
}

int UserCode::GetDecodeIndex(char value) { return static_cast<int>(kDecimal36Table.find(value)); }
