#pragma once

#include <engine/RadixConverter.h>

#include <optional>
#include <string>

// What the file-drop edit view keeps and computes, without any window: the
// two kinds, the text of the last dropped file and the converter that turns
// it into the converted text.
class EditViewCore {
public:
    EditViewCore() = default;
    EditViewCore(const EditViewCore&) = delete;
    EditViewCore& operator=(const EditViewCore&) = delete;

    // Stores the kinds for the next conversion; shows nothing.
    void SetKinds(RadixKind from, RadixKind to);

    // Replaces the kept text with the bytes of the file called name, or with
    // the empty text when that is no regular file that can be read.
    void LoadFile(const std::string& name);

    // The kept text read in the source kind and written in the target kind.
    // The text is read again only when it or the source kind has changed
    // since the last call; otherwise the values read then are written anew.
    // A conversion that cannot get its memory gives the empty text and
    // keeps the kept text, so that the views that fit still show.
    std::string ConvertedText();

    // Forgets the kept text, and gives back the memory of the text and of
    // the converter's copy of it and its values.
    void Forget();

    // The kept text: the file's own until its first conversion, then the
    // converter's, which took it over so that it is held only once.
    const std::string& OriginalText() const { return m_inConverter ? m_converter->text() : m_text; }

protected:
    RadixKind m_fromKind = Hex;
    RadixKind m_toKind = Dec;
    std::string m_text;
    std::optional<RadixConverter> m_converter { std::in_place };
    // Whether the converter holds the values of the kept text read in the source kind.
    bool m_parsed = false;
    // Whether the kept text has moved into the converter.
    bool m_inConverter = false;
};
