#pragma once

// While a KeyMode exists, a terminal delivers single key presses: it is
// non-canonical, without echo and without signal keys. The terminal gets its
// settings back when the KeyMode goes, and also before any signal ends the
// program meanwhile and whenever the program stops; when the program
// continues, the terminal is in key mode again. One KeyMode at a time.
class KeyMode {
public:
    explicit KeyMode(int terminal);
    KeyMode(const KeyMode&) = delete;
    KeyMode& operator=(const KeyMode&) = delete;
    ~KeyMode();

    // False when the terminal's settings could not be read or changed; it is then as it was.
    bool entered() const { return m_entered; }

private:
    bool m_entered = false;
};
