#pragma once
// A write's ticket: which report a result speaks of. Each layer that hands out tickets has
// a type of its own (Owner, the class that hands them out), so that one layer's ticket
// cannot be taken for another's; the default, 0, is no ticket.

#include <QHashFunctions>
#include <QtGlobal>

template <typename Owner>
struct WriteTicketOf
{
    constexpr WriteTicketOf() = default;
    constexpr explicit WriteTicketOf(quint64 number) : value(number) {}
    // A ticket was given (not 0).
    constexpr explicit operator bool() const { return value != 0; }

    friend constexpr bool operator==(WriteTicketOf a, WriteTicketOf b) { return a.value == b.value; }
    friend constexpr bool operator!=(WriteTicketOf a, WriteTicketOf b) { return a.value != b.value; }
    // Tickets are handed out in the order the reports were queued.
    friend constexpr bool operator<(WriteTicketOf a, WriteTicketOf b) { return a.value < b.value; }
    friend uint qHash(WriteTicketOf ticket, uint seed = 0) { return ::qHash(ticket.value, seed); }

    quint64 value = 0;
};
