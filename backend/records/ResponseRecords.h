#pragma once
#include "savedata/records/ProtoRecord.h"

// The backend's small answers: the player id, a call's status, the running competition and a currency
// exchange. Response records: fields they do not declare are kept and written back.

// The backend player id; written whenever set, "" included.
struct Pid final {
#define FIELDS(F) F(1, pid, Req<NStr>)
    PROTO_RECORD(Schema, Pid, "Pid", FIELDS)
#undef FIELDS
};

struct StatusMessage final {
#define FIELDS(F)            \
    F(1, success, Req<Bool>) \
    F(2, message, Str)
    PROTO_RECORD(Schema, StatusMessage, "StatusMessage", FIELDS)
#undef FIELDS
};

// There is no field 2. compEndTimestamp: seconds from now until the competition ends.
struct CompetitionMessage final {
#define FIELDS(F)                    \
    F(1, competitionIndex, Req<I32>) \
    F(3, compEndTimestamp, Req<I64>)
    PROTO_RECORD(Schema, CompetitionMessage, "CompetitionMessage", FIELDS)
#undef FIELDS
};

struct CurrencyExchange final {
#define FIELDS(F)             \
    F(1, currency, Req<NStr>) \
    F(2, amount, Req<F64>)
    PROTO_RECORD(Schema, CurrencyExchange, "CurrencyExchange", FIELDS)
#undef FIELDS
};
