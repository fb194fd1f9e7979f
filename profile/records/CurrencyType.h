#pragma once

// The three currencies of the game; the numbers are stored in save records and assets. The configuration
// declares the type without its values (ConfigBase.h), so the underlying type is spelt out here.
enum class CurrencyType : int { coins = 0, qzdollars = 1, diamonds = 2 };
