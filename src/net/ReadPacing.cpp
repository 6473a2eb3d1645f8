/*
 * Carries out the state table declared with the class. readArrived sorts each read into small or
 * large at TrickleBytes, and turnCame ends a hold.
 */
#include "net/ReadPacing.h"

bool ReadPacing::readArrived(qint64 bytes, bool canHold)
{
    // For example, a read of 2047 bytes counts as small and one of 2048 bytes counts as large.
    if (bytes < TrickleBytes)
        return smallRead(canHold);
    largeRead();
    return false;
}

bool ReadPacing::smallRead(bool canHold)
{
    switch (m_state) {
    case State::Trickling:
    case State::Gathered:
        m_state = canHold ? State::Held : State::Trickling;
        // True only on entering Held, so the caller begins one wait for the turn.
        return canHold;
    case State::Held:
    case State::HeldAfterBurst:
        m_state = State::Held;
        // The caller is already waiting for the turn, so no second wait is started.
        return false;
    case State::Streaming:
    case State::GatheredAfterBurst:
        m_state = State::Trickling;
        return false;
    }
    return false;
}

void ReadPacing::largeRead()
{
    switch (m_state) {
    case State::Held:
    case State::HeldAfterBurst:
        m_state = State::HeldAfterBurst;
        return;
    case State::Gathered:
    case State::GatheredAfterBurst:
        m_state = State::Trickling;
        return;
    case State::Streaming:
    case State::Trickling:
        m_state = State::Streaming;
        return;
    }
}

bool ReadPacing::turnCame(bool bytesWaiting)
{
    switch (m_state) {
    case State::Held:
        m_state = bytesWaiting ? State::Gathered : State::Trickling;
        // Both held states report true, while a turn in any other state changes nothing.
        return true;
    case State::HeldAfterBurst:
        m_state = bytesWaiting ? State::GatheredAfterBurst : State::Streaming;
        return true;
    default:
        return false;
    }
}
