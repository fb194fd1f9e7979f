#pragma once

// The three currencies of the game; the numbers are stored in save records and assets.
enum class CurrencyType { coins = 0, qzdollars = 1, diamonds = 2 };
