/*
 * Removes telnet commands from incoming bytes with a state machine whose state survives between
 * calls. This lets a sequence split across reads be consumed when its remaining bytes arrive.
 */
#include "ficsim/TelnetFilter.h"

namespace {

constexpr unsigned char Iac = 255;
constexpr unsigned char Dont = 254;
constexpr unsigned char Will = 251;
constexpr unsigned char SubBegin = 250;
constexpr unsigned char SubEnd = 240;

} // namespace

QByteArray TelnetFilter::take(const QByteArray& bytes)
{
    QByteArray data;
    data.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (m_state) {
        case State::Data:
            if (byte == Iac)
                m_state = State::Command;
            else
                data += c;
            break;
        case State::Command:
            // IAC IAC is an escaped data byte 255.
            if (byte == Iac) {
                data += c;
                m_state = State::Data;
            } else if (byte >= Will && byte <= Dont) {
                m_state = State::Option;
            } else if (byte == SubBegin) {
                m_state = State::Negotiation;
            } else {
                // Any other command is two bytes long and carries no data.
                m_state = State::Data;
            }
            break;
        case State::Option:
            m_state = State::Data;
            break;
        case State::Negotiation:
            // Every byte of a sub-negotiation is dropped until IAC SE; IAC followed by anything
            // else stays inside it.
            if (byte == Iac)
                m_state = State::NegotiationCommand;
            break;
        case State::NegotiationCommand:
            m_state = byte == SubEnd ? State::Data : State::Negotiation;
            break;
        }
    }
    return data;
}
