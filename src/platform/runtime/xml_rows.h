#pragma once

#include "platform/runtime/xml.h"

/// Reads the elements directly inside the root of a plain document, one at a time, in a single pass over its text
/// and without building a tree: the shape of every table. It reads a declaration, comments, blanks and a root of
/// childless rows whose values hold the five named references and numeric ones. On anything else it stops and says
/// so, and the text is for `XmlDocument`, which reads it to the same attributes and names the place of a fault.
class XmlRowScanner {
public:
    /// `text` must outlive the scanner and each row it gives.
    explicit XmlRowScanner(std::string_view text);

    /// Empty when the text does not begin as a plain document.
    std::string_view RootName() const { return _rootName; }
    /// Moves to the next row: false after the last one, or when the text is not plain.
    bool Next();
    /// The row that `Next` moved to, valid until the next call.
    XmlRow Row() const { return {_rowName, _attributes}; }
    /// Whether every row was read and the document ended as a plain one does.
    bool ReachedTheEnd() const { return _state == State::Ended; }

private:
    enum class State { Rows, Ended, Refused };
    enum class End { Empty, Open };

    std::string_view Ahead() const { return {_at, static_cast<std::size_t>(_end - _at)}; }
    bool SkipSpace();
    bool SkipPast(std::string_view end);
    bool SkipMisc();
    std::string_view Name();
    bool Close(std::string_view name);
    std::optional<End> Attributes();
    bool Refuse();

    const char* _at;
    const char* _end;
    State _state = State::Refused;
    std::string_view _rootName;
    std::string_view _rowName;
    List<XmlAttribute> _attributes;
    /// The values of the row that held references, as they read, and which attribute's value begins where.
    std::string _decoded;
    List<std::pair<int, std::size_t>> _decodedAt;
};
