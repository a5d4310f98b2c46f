/*
 * Keeps one registered receipt-entry window per kind in two static pointers that outlive any
 * window.
 */
#include "printing/ReceiptEntrySource.h"

namespace {

// Any kind other than SequenceMode maps to the standard slot; the returned reference lets
// registration write the slot.
ReceiptEntrySource *&Slot(ReceiptEntryWindowKind kind)
{
    static ReceiptEntrySource *standard = nullptr;
    static ReceiptEntrySource *sequenceMode = nullptr;
    return kind == ReceiptEntryWindowKind::SequenceMode ? sequenceMode : standard;
}

} // namespace

void RegisterReceiptEntryWindow(ReceiptEntryWindowKind kind, ReceiptEntrySource *window)
{
    Slot(kind) = window;
}

ReceiptEntrySource *ReceiptEntryWindow(ReceiptEntryWindowKind kind)
{
    return Slot(kind);
}
