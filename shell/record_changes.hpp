#pragma once

// RegistroAlterado: whether the current record of a query holds a change that a save would
// store - what a window asks before it closes or moves on.

namespace db {
class Query;
}

namespace shell {

// False for a null, closed or empty query. Otherwise true at the first field, in field order,
// that shows a change:
//   a BLOB or memo field        its modified mark is set (in any state)
//   other fields, Edit state    the text of the new value differs from that of the old one
//   other fields, Insert state  the field is not null
//   other fields, other states  never
bool RegistroAlterado(db::Query* query);

}
