#pragma once

namespace zeb::data {
class ClientDataSet;
}

// A scratch copy of a dataset's rows for code that only reads them (codes,
// names, dates), declared with fields of its own that may be shorter than the
// source's.
class ScratchCopy {
public:
    // A closed copy is created empty first; then its rows are replaced with
    // the posted rows of source, matching the fields by name. A text longer
    // than its field in the copy is cut to the field's size instead of
    // refused, so a long description never stops the copy. A field the copy
    // declares and the source lacks, or of another type, is a zeb::Error and
    // the copy keeps the rows it had.
    static void Replace(const zeb::data::ClientDataSet& source, zeb::data::ClientDataSet& copy);
};
