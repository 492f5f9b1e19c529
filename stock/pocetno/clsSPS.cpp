/*
 * Loads, lists and writes the lines of an opening stock through stored procedures, with the public
 * fields as the working copy of one line. PostaviSvojstva fills those fields from a row; Dodaj and
 * Izmeni turn them back into a record through zapis before saving. Changing or deleting a line can
 * also touch its serial-number movements, and work on a single line is entered in the user
 * activity log. Failures do not leave as exceptions: callers get -1, false or a message.
 */
#include "stock/pocetno/clsSPS.h"

#include "core/modOpsti.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/pocetno/PocetnoStanje.h"

namespace zorel {
namespace {
using klasifikacija::ceo;

const QString kNaslovStavkiPS = QStringLiteral("Stavke po~etnog stanja");

// vrsta is 1 for an added line, 2 for a changed one and 3 for a deleted one; an id of 0 or less
// names no row and is not logged.
void aktivnostSPS(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Stv_Ps"), vrsta,
                                                   sesija().lngKorId, id, QString());
}

}  // namespace

// Leaves out the article's texts and the serial number, which are read with a line but not saved
// from here.
StavkaPocetnogStanja clsSPS::zapis() const {
    StavkaPocetnogStanja s;
    s.id = lngSPS;
    s.zpsId = lngZpsId;
    s.robId = lngRobId;
    s.porId = lngPorId;
    s.kolicina = dblKolicina;
    s.prosCen = dblProsCen;
    s.prodCen = dblProdCen;
    return s;
}

bool clsSPS::PostaviInicijalneVrednosti(int&) {
    dblKolicina = dblProsCen = dblProdCen = 0;
    return true;
}

bool clsSPS::PostaviSvojstva(int id) {
    try {
        RecordSet rs = DokumentLagera::skup(QStringLiteral("s_Stv_Ps_Vidi"), {ceo("@SpsId", id)});
        if (!klasifikacija::imaRedova(rs)) return false;
        rs.MoveFirst();
        // The whole row is converted before a field is set, so a failure leaves the object with
        // its former line; callers must heed the result.
        const StavkaPocetnogStanja s = zapis::izReda(rs, kStavkaPocetnogStanja);
        lngSPS = s.id;
        lngZpsId = s.zpsId;
        lngRobId = s.robId;
        lngPorId = s.porId;
        strRobSifra = s.robSifra;
        strRobStaraSifra = s.robStaraSifra.trimmed();
        strRobNaziv = s.robNaziv;
        strRobJm = s.robJm;
        dblKolicina = s.kolicina;
        dblProsCen = s.prosCen;
        dblProdCen = s.prodCen;
        strSerBr = s.sbBroj.trimmed();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsSPS::NapuniListu(int& zpsId, int trId, int grpId) {
    try {
        rsLista =
            DokumentLagera::skup(QStringLiteral("s_Stv_Ps_Lista"),
                                 {ceo("@ZpsId", zpsId), ceo("@TrId", trId), ceo("@GrpId", grpId)});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkiPS, QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

int clsSPS::Dodaj(int& zpsId) {
    try {
        StavkaPocetnogStanja s = zapis();
        s.zpsId = zpsId;
        // With lngPorId 0 and an article that holds 3, the line is saved with 3; an article that
        // cannot be loaded gives 0. Only the record changes, the member keeps its value.
        if (s.porId < 1) {
            clsRoba r;
            s.porId = r.PostaviSvojstvaZaMaloprodaju(lngRobId) ? r.lngPorId : 0;
        }
        const int id = dba_.RunSPReturnInt(QStringLiteral("s_Stv_Ps_Dodaj"),
                                           dokument::parametri(s, kStavkaPocetnogStanja, true));
        aktivnostSPS(1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsSPS::Izmeni(int id) {
    try {
        StavkaPocetnogStanja s = zapis();
        s.id = id;
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Ps_Izmeni"),
                            dokument::parametriIzmene(s, kStavkaPocetnogStanja, ceo("@SpsId", id)));
        if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM")) {
            clsDokument d;
            const int dokId = d.NadjiPoOznaci(QStringLiteral("PS"));
            clsSerijskiBrojevi sb;
            const int sbpId = sb.DajIdStavke(0, dokId, id);
            // Only an existing movement is changed; when none is found, the line changes alone.
            if (sbpId > 0) sb.IzmeniStavku(sbpId, dokId, id, dblKolicina, 0);
        }
        aktivnostSPS(2, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSPS::Brisi(int id) {
    try {
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Ps_Brisi"), {ceo("@SpsId", id)});
        // Runs after the line's own deletion, so false can also mean that the line is gone and its
        // movements are not; the caller's transaction has to be rolled back then.
        clsSerijskiBrojevi().BrisiStavkePoDokumentu(QStringLiteral("PS"), id);
        aktivnostSPS(3, id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSPS::BrisiSveStavke(int zpsId) {
    try {
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Ps_Brisi_Sve"), {ceo("@ZpsId", zpsId)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSPS::Postoji(int& zpsId, int robId) {
    try {
        // A failure answers false as well, so only the message tells it from an article that has
        // no line.
        return dba_.RunSPReturnInt(QStringLiteral("s_Stv_Ps_Postoji"),
                                   {ceo("@ZpsId", zpsId), ceo("@RobId", robId)}) > 0;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovStavkiPS, QStringLiteral("Gre{ka pri."));
        return false;
    }
}

}  // namespace zorel
