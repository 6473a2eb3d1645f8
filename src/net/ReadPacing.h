#pragma once

#include <QtGlobal>

// When the server socket reads as data comes and when it holds off until the screen's
// next turn. A trickle of small reads is read once a turn (one wake-up instead of one a
// chunk); a stream is read as it comes, its short tail too. What gathered while the
// socket held off tells nothing of a stream, however much it is: the read after it
// decides. A burst during the hold does not end the hold (only the turn does), but the
// read after the turn is then judged as after a stream.
//
//   state               small read            large read            turn, bytes wait / none
//   Streaming           Trickling             Streaming             -
//   Trickling           Held (hold)           Streaming             -
//   Held                Held                  HeldAfterBurst        Gathered / Trickling
//   HeldAfterBurst      Held                  HeldAfterBurst        GatheredAfterBurst / Streaming
//   Gathered            Held (hold)           Trickling             -
//   GatheredAfterBurst  Trickling             Trickling             -
//
// "Held (hold)" is where the socket starts to hold off; it does so only when holding is
// possible at all (a pace is set and the connection is up), else the state is Trickling.
class ReadPacing
{
public:
    enum class State
    {
        Streaming,         // the last read was large
        Trickling,         // the last read was small
        Held,              // waiting for the turn; the last read was small
        HeldAfterBurst,    // waiting for the turn; a large read came meanwhile
        Gathered,          // the turn found bytes waiting, after small reads
        GatheredAfterBurst // the turn found bytes waiting, after a large read
    };

    // Reads smaller than this are a trickle's.
    static constexpr qint64 TrickleBytes = 2 * 1024;

    // A read of `bytes`; true when the socket must now hold off until its turn.
    bool readArrived(qint64 bytes, bool canHold);
    // The turn came (or the user sent something and waits for the answer); true when
    // the socket was holding off and reads as data comes again.
    bool turnCame(bool bytesWaiting);
    // A new connection starts as after a small read.
    void reset() { m_state = State::Trickling; }

    State state() const { return m_state; }
    bool isHeld() const { return m_state == State::Held || m_state == State::HeldAfterBurst; }

private:
    bool smallRead(bool canHold);
    void largeRead();

    State m_state = State::Trickling;
};
