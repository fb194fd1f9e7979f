/*
 * Checks the Base64 codec in both directions against fixed texts, over every byte value, and
 * against malformed input that must be refused.
 */
#include "savedata/records/Base64.h"

#include <gtest/gtest.h>

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
    std::string all;
    // The 256 bytes are 85 groups of three and one byte over, so the text ends in two padding
    // signs.
    for (int i = 0; i < 256; ++i) all += char(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RefusesAnythingElse) {
    // Zh== and Zm9= have a valid shape, but h (33) and 9 (61) leave set bits that belong to no
    // byte.
    for (const char* bad : {"Zg=", "Zg", "Z", "Zm9v\n", " Zm9v", "Zm9v====", "Z===", "=Zg=", "Zg==Zg==",
                            "Zh==", "Zm9=", "Zm-v", "Zm_v", "Zm9v!A==", "===="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}
