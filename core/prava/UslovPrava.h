// The rights rows of one user: the rows of Prava_Pristupa (alias pp) that belong to one of his
// roles or to one of his organisational units. Every query that decides what a user may do
// uses this one condition.
#pragma once
#include "data/Sql.h"

#include <QString>

namespace zorel::prava {

// A condition on pp; the user is bound twice, as :KorU and :KorO (see vezivanjaKorisnika).
inline constexpr const char* kUslovKorisnika =
    "((pp.Ulo_Id > 0 AND pp.Ulo_Id IN"
    " (SELECT ku.Ulo_Id FROM Korisnici_Uloge ku WHERE ku.Kor_Id = :KorU))"
    " OR (pp.Oj_Id > 0 AND pp.Oj_Id IN"
    " (SELECT ko.Oj_Id FROM Korisnici_OJ ko WHERE ko.Kor_Id = :KorO)))";

inline QString uslovKorisnika() { return QString::fromLatin1(kUslovKorisnika); }

inline Sql::Vezivanja vezivanjaKorisnika(int korId) {
    return {{QStringLiteral("KorU"), korId}, {QStringLiteral("KorO"), korId}};
}

}  // namespace zorel::prava
