#pragma once
// The file that carries the top-10 table from one check to the next and
// from one run to the next: Data/scores1.dat under the program folder.

#include "scores/scoretable.h"

#include <QString>

namespace lumo {

class ScoreFile {
public:
    explicit ScoreFile(QString programFolder);

    // <programFolder>/Data/scores1.dat, the table shipped with the game.
    QString path() const;
    // scores1.dat in the player's own data folder: where the table lives
    // when the program folder cannot be written (an installed game).
    QString userPath() const;

    // Reads the records into places 1, 2, ...; places after the last record
    // read keep their values. A missing or unreadable file reads no record.
    void read(ScoreTable& table) const;

    // Replaces the file with the whole table, or leaves the old file whole
    // when that fails; a program folder that cannot be written sends the
    // table to userPath(). Says nothing either way: the game goes on.
    // Returns the path written, or the empty text when nothing could be.
    QString write(const ScoreTable& table) const;

    // Whether the table can live beside the program: Data (or, while it is
    // missing, the program folder) can be written, and so can the file.
    bool programFolderWritable() const;

private:
    QString programFolder_;
};

} // namespace lumo
