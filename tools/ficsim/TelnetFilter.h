#pragma once

#include <QByteArray>

// Removes the telnet control sequences from what a client sends, as a telnet server does
// before it reads lines: the answers to the server's own options (IAC DO/DONT/WILL/WONT x,
// such as a client's IAC DO ECHO after the server's IAC WILL ECHO), sub-negotiations
// (IAC SB ... IAC SE) and the two-byte commands. IAC IAC stands for one data byte 255.
// A sequence cut across two reads is kept until it is complete.
class TelnetFilter
{
public:
    // The data bytes of this read, without telnet sequences.
    QByteArray take(const QByteArray& bytes);

private:
    enum class State
    {
        Data,
        Command,           // after IAC
        Option,            // after IAC DO/DONT/WILL/WONT: the option byte follows
        Negotiation,       // inside IAC SB ...
        NegotiationCommand // IAC inside a sub-negotiation
    };
    State m_state = State::Data;
};
