// Procurement kinds (Vrste_Nabavki): the code list's five procedures and its chooser from the
// shared code-list frames, the list form of its own (edited in the grid), the members of clsZak
// that read and write them, and the tie of a receipt's lines to serial numbers by kind.
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "masterdata/sifarnici/clsSifarnik.h"
#include "sales/prijemnice/F_Vrste_Nabavki_Lista.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/clsDokument.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Passed both as the descriptor's source and to the error handler below, so the two name the same
// source.
const QString kIzvorVn = QStringLiteral("Prijemnica");

// Built on the first call and kept for the program's life; the registration and the clsZak members
// below are all given this one object.
const sifarnici::Sifarnik& vrsteNabavki() {
    using sifarnici::Vrsta;
    static const sifarnici::Sifarnik d{
        .tabela = s("Vrste_Nabavki"),
        .kljuc = s("Vn_Id"),
        .parametarKljuca = s("@VnId"),
        .prefiks = s("s_Vrste_Nabavki"),
        .izvor = kIzvorVn,
        .polja = {{.kolona = s("Vn_Naziv"),
                   .natpis = s("Naziv:"),
                   .kontrola = s("txtNaziv"),
                   .parametar = s("@Naziv"),
                   .duzina = 250,
                   .vrsta = Vrsta::Naziv},
                  {.kolona = s("Vn_Oznaka"),
                   .natpis = s("Oznaka:"),
                   .kontrola = s("txtOznaka"),
                   .parametar = s("@Oznaka"),
                   .duzina = 25}},
        .izbor = {.ime = s("F_Vrste_Nabavki_Izbor"),
                  .naslov = s("  Izbor vrste nabavke"),
                  .id = s("Vn_Id"),
                  .naziv = s("Vn_Naziv"),
                  .dodatno = {s("Vn_Oznaka")},
                  .kolone = {{s("Vn_Naziv"), s("Naziv"), 3000},
                             {s("Vn_Oznaka"), s("Oznaka"), 1200}},
                  .pretraga = s("Vn_Naziv")},
        .redosled = s("Vn_Id"),
    };
    return d;
}

// The keys must stay equal to the .kolona names in the descriptor above, since they tie each value
// to its field.
QVariantMap vrednostiVn(const QString& naziv, const QString& oznaka) {
    return {{s("Vn_Naziv"), naziv}, {s("Vn_Oznaka"), oznaka}};
}

}  // namespace

void clsZak::IzlistajVrsteNabavki() {
    clsSifarnik c(vrsteNabavki());
    c.Izlistaj();
    // The result is handed to the receipt object because c ends with this method.
    rsVNLista = c.rsLista;
}

void clsZak::VidiVrstuNabavke(int vnId) {
    clsSifarnik c(vrsteNabavki());
    c.Vidi(vnId);
    rsVNJedna = c.rsJedno;
}

// Any id below 1 comes back as 0, so a caller needs only one test: -1 gives 0, 12 gives 12.
int clsZak::DodajVrstuNabavke(const QString& naziv, const QString& oznaka) {
    const int id = clsSifarnik(vrsteNabavki()).Dodaj(vrednostiVn(naziv, oznaka));
    return id > 0 ? id : 0;
}

bool clsZak::IzmeniVrstuNabavke(int vnId, const QString& naziv, const QString& oznaka) {
    return clsSifarnik(vrsteNabavki()).Izmeni(vnId, vrednostiVn(naziv, oznaka));
}

bool clsZak::BrisiVrstuNabavke(int vnId) { return clsSifarnik(vrsteNabavki()).Brisi(vnId); }

// Loads the receipt into this object first, so unsaved header properties are replaced by the
// stored ones. It opens no transaction of its own and stops at the first line that fails; to undo
// the lines already tied, the caller must hold one.
bool clsZak::UpisiSerijskeBrojevePoVrstiNabavke(int zupId) {
    try {
        // The kind's mark starts the text of every serial number added here, so a receipt without
        // one is refused before any line is touched.
        if (!PostaviSvojstva(zupId) || strVnOznaka.isEmpty()) return false;
        const int dokId = clsDokument().NadjiPoOznaci(s("PRI"));
        clsSak sak;
        sak.NapuniListu(zupId);
        clsSerijskiBrojevi sb;
        for (RecordSet rs = sak.rsLista; !rs.Eof(); rs.MoveNext()) {
            const int robId = rs.value(s("Rob_Id")).toInt();
            // Looked up by article and kind, not by line: a number already there is used again and
            // only the movement is added.
            int sbId = sb.DajIdSerijskogBrojaPoVrstiNabavke(robId, lngVnId);
            // The number's text is the mark and the article's code: mark KOM and code 1001 give
            // "KOM - 1001".
            if (sbId < 1)
                sbId = sb.Dodaj(robId,
                                strVnOznaka + s(" - ") +
                                    modStandardneFunkcije::DajTekstPolja(rs.value(s("Rob_Sifra"))),
                                lngVnId, QDateTime(), QString(), QDateTime());
            if (sbId < 1) return false;
            // The movement is tied to the PRI document and the line's Sup_Id, the pair by which
            // the line list finds its serial number and deletion finds the movement.
            if (sb.DodajStavku(sbId, dokId, rs.value(s("Sup_Id")).toInt(),
                               modStandardneFunkcije::DajBrojPolja(rs.value(s("Sup_Kolicina"))),
                               0) < 1)
                return false;
        }
        // A receipt with no lines also ends here: nothing to tie counts as success.
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorVn, s("UpisiSerijskeBrojevePoVrstiNabavke"));
        return false;
    }
}

// Finds the movements through the receipt's lines, so it must run while those rows still exist;
// once they are deleted the loop has nothing to go through. This too reloads the header into the
// object.
bool clsZak::ObrisiPromenePoSerijskimBrojevima(int zupId) {
    try {
        if (!PostaviSvojstva(zupId)) return false;
        clsSak sak;
        sak.NapuniListu(zupId);
        clsSerijskiBrojevi sb;
        for (RecordSet rs = sak.rsLista; !rs.Eof(); rs.MoveNext())
            if (!sb.BrisiStavkePoDokumentu(s("PRI"), rs.value(s("Sup_Id")).toInt())) return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace sales::prijemnice {

void registrujVrsteNabavki() {
    sifarnici::registruj(vrsteNabavki());
    // The factory makes a new form on each call and hands over a bare pointer, keeping none
    // itself.
    modMetod::registruj(s("F_Vrste_Nabavki_Lista"),
                        {[] { return new F_Vrste_Nabavki_Lista; }, {s("Show")}});
}

}  // namespace sales::prijemnice
}  // namespace zorel
