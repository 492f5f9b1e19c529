/*
 * Keeps lower-cased copies of the searched text columns, and plain numbers for the numeric ones,
 * so that filtering touches memory and not the record set. osvezi fills these copies by model row
 * and postavi turns the typed texts into conditions on them. filterAcceptsRow then tests each row
 * against the base condition first and the texts after it. Call osvezi before postavi, since the
 * conditions hold indexes into the columns read last.
 */
#include "stock/izbor/PretragaPozicija.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"

namespace zorel {

void PretragaPozicija::osvezi(const QStringList& tekstovi, const QStringList& brojevi) {
    imenaTekstova_ = tekstovi;
    imenaBrojeva_ = brojevi;
    tekstovi_.assign(size_t(tekstovi.size()), {});
    brojevi_.assign(size_t(brojevi.size()), {});
    const auto* m = dynamic_cast<const RecordSetModel*>(sourceModel());
    if (m && m->recordSet().IsOpen()) {
        RecordSet rs = m->recordSet();
        std::vector<int> kt, kb;
        for (const QString& t : tekstovi) kt.push_back(rs.indeksPolja(t));
        // A field the list lacks gives a negative index here and is filled with 0 for each row
        // below, so the row numbers still line up.
        for (const QString& b : brojevi) kb.push_back(rs.indeksPolja(b));
        // The set's visible rows in its order are the model's rows.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            for (size_t i = 0; i < kt.size(); ++i)
                tekstovi_[i].push_back(
                    kt[i] < 0
                        ? QString()
                        : modStandardneFunkcije::DajTekstPolja(rs.value(kt[i])).toCaseFolded());
            for (size_t i = 0; i < kb.size(); ++i)
                brojevi_[i].push_back(
                    kb[i] < 0 ? 0.0 : modStandardneFunkcije::DajBrojPolja(rs.value(kb[i])));
        }
    }
    invalidateFilter();
}

void PretragaPozicija::postavi(std::function<bool(int)> osnova, const std::vector<Sadrzi>& uslovi) {
    osnova_ = std::move(osnova);
    uslovi_.clear();
    for (const Sadrzi& u : uslovi) {
        const QString t = modFont::WinUUnicode(u.tekst).toCaseFolded();
        if (t.isEmpty()) continue;
        // A field that was not read gets index -1, and filterAcceptsRow then refuses every row; an
        // empty text was already skipped and restricts nothing.
        uslovi_.emplace_back(int(imenaTekstova_.indexOf(u.polje)), t);
    }
    // One layout change: a filter update row range by row range costs the grid's header a
    // pass over every row per range, hundreds of milliseconds on a scattered match.
    invalidate();
}

double PretragaPozicija::broj(const QString& polje, int red) const {
    const qsizetype i = imenaBrojeva_.indexOf(polje);
    if (i < 0 || red < 0 || size_t(red) >= brojevi_[size_t(i)].size()) return 0;
    return brojevi_[size_t(i)][size_t(red)];
}

// The reference points into the stored columns, so it must not be kept across the next osvezi.
const QString& PretragaPozicija::tekst(const QString& polje, int red) const {
    static const QString prazan;
    const qsizetype i = imenaTekstova_.indexOf(polje);
    if (i < 0 || red < 0 || size_t(red) >= tekstovi_[size_t(i)].size()) return prazan;
    return tekstovi_[size_t(i)][size_t(red)];
}

bool PretragaPozicija::filterAcceptsRow(int red, const QModelIndex&) const {
    if (osnova_ && !osnova_(red)) return false;
    // All conditions must hold: with two boxes filled, a row matching just one is dropped.
    for (const auto& [k, t] : uslovi_) {
        if (k < 0 || red < 0 || size_t(red) >= tekstovi_[size_t(k)].size()) return false;
        if (!tekstovi_[size_t(k)][size_t(red)].contains(t)) return false;
    }
    return true;
}

}  // namespace zorel
