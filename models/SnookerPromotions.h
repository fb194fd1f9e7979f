/*
 * Holds the promotion catalogue as nested records, declared from the leaves up to
 * InAppPromotionDB, whose only field is the list of promotions. A promotion gathers one bundle,
 * timer, filter and button layout as nested messages, and any number of display widgets as a list.
 * Colours and two-component vectors come from the included headers. SnookerPromotionState.h embeds
 * a complete InAppPromotion in its saved state, so a change to a promotion's fields also changes
 * what that state holds.
 */
#pragma once
#include "models/SnookerConnectionRecords.h"
#include "models/SnookerVectors.h"
#include "savedata/records/ProtoRecord.h"

// The cue-sports title's in-app promotion catalogue: each promotion with its bundle, time window,
// audience filter, button placement and display widgets. Every record keeps the fields it does not
// declare; nothing here evaluates a filter, expression, version or time window.
namespace Snooker {

// Start and end are text while the duration is a whole number of hours, so a reader has to parse
// the first two before it can compare them with the third.
struct TimerInfo final {
// An end time and a duration can both be filled in. Nothing in the list makes them agree or says
// which one wins.
#define FIELDS(F)        \
    F(1, startTime, Str) \
    F(2, endTime, Str)   \
    F(3, durationHours, I32)
    PROTO_RECORD(Schema, TimerInfo, "Snooker::TimerInfo", FIELDS)
#undef FIELDS
};

// A single condition: a type code, one text argument and a flag. As the argument is text for every
// type, a numeric one has to be parsed by the code that evaluates the condition.
struct AccessFilter final {
#define FIELDS(F)        \
    F(1, type, I32)      \
    F(2, parameter, Str) \
    F(3, isOpposite, Bool)
    PROTO_RECORD(Schema, AccessFilter, "Snooker::AccessFilter", FIELDS)
#undef FIELDS
};

// A group of conditions. connectType is one code for the whole group, so conditions inside a group
// cannot each have a different one.
struct InAppPromotionDB_FilterLists final {
#define FIELDS(F)          \
    F(1, connectType, I32) \
    F(2, conditions, Vec<AccessFilter>)
    PROTO_RECORD(Schema, InAppPromotionDB_FilterLists, "Snooker::InAppPromotionDB::FilterLists", FIELDS)
#undef FIELDS
};

// The outer level of the filter. Conditions are reached in two steps, through OrFilters and then
// conditions: two groups with 2 and 3 conditions make 5 AccessFilter entries in all. Both lists
// can be empty, and the evaluating code has to decide what an empty list means.
struct InAppPromotionDB_FilterInfo final {
#define FIELDS(F) F(1, OrFilters, Vec<InAppPromotionDB_FilterLists>)
    PROTO_RECORD(Schema, InAppPromotionDB_FilterInfo, "Snooker::InAppPromotionDB::FilterInfo", FIELDS)
#undef FIELDS
};

// Layout of the promotion's button and timer. Only the button has a scale, a visibility flag and a
// style; the timer has just a position.
struct InAppPromotionDB_PromotionUISetting final {
#define FIELDS(F)                              \
    F(1, buttonPosition, Msg<InternalVector2>) \
    F(2, buttonScale, Msg<InternalVector2>)    \
    F(3, buttonVisibility, Bool)               \
    F(4, buttonStyle, Str)                     \
    F(5, timerPosition, Msg<InternalVector2>)
    PROTO_RECORD(Schema, InAppPromotionDB_PromotionUISetting, "Snooker::InAppPromotionDB::PromotionUISetting",
                 FIELDS)
#undef FIELDS
};

// isChanging is text, not a flag; textScale starts at 0.0.
struct InAppPromotionDB_UIWidgetSetting final {
// A widget has two scales, the two-component scale (3) and the single float textScale (7). If the
// data omits textScale it reads as 0.0 and not 1.0, so code that multiplies a size by it gets 0.
// isVisible (4) and visibilityExpression (16) are likewise separate fields, a fixed flag and an
// expression kept as text.
#define FIELDS(F)                        \
    F(1, settingType, I32)               \
    F(2, position, Msg<InternalVector2>) \
    F(3, scale, Msg<InternalVector2>)    \
    F(4, isVisible, Bool)                \
    F(5, styleName, Str)                 \
    F(6, textSlant, F32)                 \
    F(7, textScale, F32)                 \
    F(8, isTimer, Bool)                  \
    F(9, isConnectedToPrice, Bool)       \
    F(10, textExpression, Str)           \
    F(11, spriteName, Str)               \
    F(12, color, Msg<InternalColor>)     \
    F(13, spriteType, I32)               \
    F(14, depth, I32)                    \
    F(15, isChanging, Str)               \
    F(16, visibilityExpression, Str)     \
    F(17, invokeIntervalSeconds, F32)    \
    F(18, actionLinkURL, Str)
    PROTO_RECORD(Schema, InAppPromotionDB_UIWidgetSetting, "Snooker::InAppPromotionDB::UIWidgetSetting",
                 FIELDS)
#undef FIELDS
};

// The bundle a promotion offers. refilEnergyMult starts at 0.0; the duration is split over three fields.
struct InAppPromotionDB_InAppObject final {
// A duration of 1 hour, 30 minutes and 15 seconds is stored as 1, 30 and 15 in fields 18 to 20,
// which add up to 3600 + 1800 + 15 = 5415 seconds. These fields are separate from the
// durationHours in TimerInfo. Coins, dollars, tokens and chips are integer amounts, but getsCues
// is a list of strings, so cues are named one by one.
#define FIELDS(F)                        \
    F(1, name, Str)                      \
    F(2, productId, Str)                 \
    F(3, getsCoins, I32)                 \
    F(4, getsDollars, I32)               \
    F(5, getsTokens, I32)                \
    F(6, getsCues, Vec<std::string>)     \
    F(7, buysItemString, Str)            \
    F(8, isItemActive, Bool)             \
    F(9, item, I32)                      \
    F(10, isConsumable, Bool)            \
    F(11, cost, I32)                     \
    F(12, currency, Str)                 \
    F(13, type, I32)                     \
    F(14, styleName, Str)                \
    F(15, useOnlyTitle, Bool)            \
    F(16, titleText, Str)                \
    F(17, useDuration, Bool)             \
    F(18, durationHours, I32)            \
    F(19, durationMinutes, I32)          \
    F(20, durationSec, I32)              \
    F(21, refilEnergyWithPurchase, Bool) \
    F(22, refilEnergyMult, F32)          \
    F(23, energyDrinks, I32)             \
    F(24, bonusMessage, Str)             \
    F(25, bonusTagMessage, Str)          \
    F(26, energyMessage, Str)            \
    F(27, getsChips, I32)                \
    F(28, discountProductId, Str)        \
    F(29, templateName, Str)             \
    F(30, numStacks, I32)                \
    F(31, overrideChipLineMessage, Str)  \
    F(32, oneTimePurchase, Bool)         \
    F(33, freeItem, Bool)
    PROTO_RECORD(Schema, InAppPromotionDB_InAppObject, "Snooker::InAppPromotionDB::InAppObject", FIELDS)
#undef FIELDS
};

// RequireVersion (text) and requireMinVersion (number) are two fields, and so are the structured and the
// text filter.
struct InAppPromotionDB_InAppPromotion final {
// isTimeLimited (7) and useUIWidgetsSettings (18) are switches apart from the data they go with,
// timer (8) and uiWidgets (19). A filled timer or widget list therefore does not show that the
// switch is on. Field 15 is a second filter text, separate from filterString (11).
#define FIELDS(F)                                               \
    F(1, Id, Str)                                               \
    F(2, inUse, Bool)                                           \
    F(3, PromotionBundle, Msg<InAppPromotionDB_InAppObject>)    \
    F(4, DisplayImageUrl, Str)                                  \
    F(5, RedirectLink, Str)                                     \
    F(6, RequireVersion, Str)                                   \
    F(7, isTimeLimited, Bool)                                   \
    F(8, timer, Msg<TimerInfo>)                                 \
    F(9, filterInfo, Msg<InAppPromotionDB_FilterInfo>)          \
    F(10, UISettings, Msg<InAppPromotionDB_PromotionUISetting>) \
    F(11, filterString, Str)                                    \
    F(12, requireMinVersion, I32)                               \
    F(13, canPurchase, Bool)                                    \
    F(14, isDisposable, Bool)                                   \
    F(15, autoPromoteFilterString, Str)                         \
    F(16, requireUpgradeExpression, Str)                        \
    F(17, priorityExpression, Str)                              \
    F(18, useUIWidgetsSettings, Bool)                           \
    F(19, uiWidgets, Vec<InAppPromotionDB_UIWidgetSetting>)
    PROTO_RECORD(Schema, InAppPromotionDB_InAppPromotion, "Snooker::InAppPromotionDB::InAppPromotion", FIELDS)
#undef FIELDS
};

// The aliases cover the records whose names start with InAppPromotionDB_. TimerInfo and
// AccessFilter have none because they belong directly to the Snooker namespace.
struct InAppPromotionDB final {
    using InAppPromotion = InAppPromotionDB_InAppPromotion;
    using InAppObject = InAppPromotionDB_InAppObject;
    using UIWidgetSetting = InAppPromotionDB_UIWidgetSetting;
    using PromotionUISetting = InAppPromotionDB_PromotionUISetting;
    using FilterInfo = InAppPromotionDB_FilterInfo;
    using FilterLists = InAppPromotionDB_FilterLists;
#define FIELDS(F) F(1, promotionList, Vec<InAppPromotion>)
    PROTO_RECORD(Schema, InAppPromotionDB, "Snooker::InAppPromotionDB", FIELDS)
#undef FIELDS
};

}  // namespace Snooker
