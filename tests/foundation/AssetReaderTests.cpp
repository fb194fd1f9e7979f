/*
 * Checks how AssetReader fills engine colours and vectors from JSON objects and how it refuses
 * values of the wrong kind. Each test parses a literal, reads its fields by name and compares the
 * values or the exact error text. The name given to the reader at construction starts each error
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "foundation/AssetReader.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Components left out keep the defaults; components the reader doesn't know are reported as unread.
TEST(AssetReaderTest, ColoursAndVectorsReadTheirComponents) {
    auto json = nlohmann::json::parse(R"({"tint": {"g": 0.5, "a": 0.25}, "at": {"x": 1, "z": 3},
        "size": {"y": 2, "z": 9}})");
    AssetReader reader(json, "Asset Test");
    Color tint = Color::white();
    Vector3 at{7, 8, 9};
    Vector2 size{4, 5};
    reader.Read("tint", tint);
    reader.Read("at", at);
    reader.Read("size", size);
    Vector2 absent{6, 6};
    reader.Read("absent", absent);
    // Red and blue are not in "tint", so they keep the 1 of white.
    EXPECT_EQ(tint, Color(1, 0.5f, 1, 0.25f));
    EXPECT_EQ(at, Vector3(1, 8, 3));
    EXPECT_EQ(size, Vector2(4, 2));
    EXPECT_EQ(absent, Vector2(6, 6));
    EXPECT_EQ(reader.UnreadKeys(), std::vector<std::string>{"size.z"});
}

TEST(AssetReaderTest, AColourOrVectorOfTheWrongKindIsRefused) {
    auto json = nlohmann::json::parse(R"({"tint": [1, 0, 0], "at": {"x": "one"}})");
    AssetReader reader(json, "Asset Test");
    Color tint;
    Vector3 at;
    try {
        reader.Read("tint", tint);
        FAIL() << "a list read as a colour";
    } catch (const AssetReader::Error& e) {
        EXPECT_STREQ(e.what(), "Asset Test: field 'tint' should be an object");
    }
    try {
        reader.Read("at", at);
        FAIL() << "a text read as a component";
    } catch (const AssetReader::Error& e) {
        // A fault inside a nested object extends the path: the message starts with "Asset Test.at"
        // and names only the component.
        EXPECT_STREQ(e.what(), "Asset Test.at: field 'x' should be a number");
    }
}

}  // namespace
