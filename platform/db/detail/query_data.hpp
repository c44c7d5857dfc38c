#pragma once

// The records of an open Query. Records live in a deque so that pointers to them (the
// visible list, bookmarks) stay valid while others come and go; a removed record stays
// in the store, marked, until the query closes.

#include "platform/db/detail/pg_types.hpp"
#include "platform/db/query.hpp"
#include "platform/db/result_row.hpp"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

namespace db {

struct Query::Record {
    int resultRow = -1;  // base values from the result, or -1
    const PGresult* window = nullptr;  // the fetched window resultRow is of (null: the first)
    Values base;         // base values when resultRow < 0 (empty: all null)
    std::unique_ptr<Values> current;  // changed values, when the record has a cached change
    UpdateStatus status = UpdateStatus::Unmodified;
    std::uint64_t changeOrder = 0;  // first change, the order of applyUpdates
    bool applied = false;
    std::uint64_t appliedIn = 0;  // transaction serial of the apply, 0 = autocommit
    bool removed = false;         // no longer part of the query
};

struct Query::Data {
    detail::ResultPtr result;
    std::deque<Record> store;
    std::vector<Record*> order;    // every record not removed, deleted ones included
    std::vector<Record*> visible;  // the records a user sees
    ResultColumns columns;
    // Fetching as shown: the later windows, the server rows read so far, whether more remain,
    // the keys of the rows read (so a row a later window returns again is not added twice)
    // and the server's totals of this opening.
    std::vector<detail::ResultPtr> windows;
    int fetched = 0;
    bool more = false;
    std::unordered_set<std::string> keys;
    // One statement reads the count and the sum of every numeric column, for the footer and
    // for any later question; sort and filters leave them as they are.
    std::optional<std::int64_t> serverCount;
    std::map<int, std::optional<std::string>> serverSums;
    void clearServerTotals()
    {
        serverCount.reset();
        serverSums.clear();
    }
};

}
