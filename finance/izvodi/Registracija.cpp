// Bank statements: schema, the statement date that limits the last applied rate, the posting
// under "I", the registers with their dialogs by name and the statement made from an opening
// balance.
#include "core/Modalno.h"
#include "core/PonovljeniBrojevi.h"
#include "core/modMetod.h"
#include "data/DatumPolja.h"
#include "data/Greska.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "finance/izvodi/F_Izvod_Det.h"
#include "finance/izvodi/F_Izvod_Lista.h"
#include "finance/izvodi/F_Izvod_Sel.h"
#include "finance/izvodi/KnjizenjeIzvoda.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "masterdata/valute/IzvoriKursnihRazlika.h"
#include "sales/pisma/IzvodiPisma.h"

namespace zorel::finance::izvodi {
namespace {

// The statement side of the opening-balance transfer: a new domestic statement numbered 0,
// "PS", its lines added through the lines class, the register opened on it.
PrenosPocetnogStanja::Izvod izvodPocetnogStanja() {
    return {
        .zaglavlje =
            [](const QDate& dan) {
                F_Izvod_Det d;
                d.EditMod = 2;
                d.predlog = IzvodDetalj::Predlog{0, QStringLiteral("PS"), dan};
                Modalno::PrikaziModalno(&d);
                return d.Ziz_Id;
            },
        .stavka =
            [](int zizId, int redBr, const PrenosPocetnogStanja::Stavka& s, double duguje,
               double potrazuje) {
                clsStavkeIzvoda st;
                st.lngPlId = s.plId;
                st.lngFlId = s.flId;
                st.lngKonId = s.konId;
                st.lngRedBr = redBr;
                st.dblDuguje = duguje;
                st.dblPotrazuje = potrazuje;
                const int id = st.Dodaj(zizId);
                // The class reports no refusal of its own: no id is a failed write.
                if (id <= 0)
                    throw Greska(QStringLiteral("clsStavkeIzvoda"), QStringLiteral("Dodaj"));
                return id;
            },
        .otvori =
            [](int zizId) {
                auto* f = new F_Izvod_Lista;
                f->setAttribute(Qt::WA_DeleteOnClose);
                f->setLngZizId(zizId);
                modMetod::Prikazi(f);
            },
    };
}

}  // namespace

void registrujSlanje();
void registrujPrijem();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("finance.izvodi"), 73, QStringLiteral(":/finance/izvodi/schema.sql"), {}});
    registrujSlanje();
    registrujPrijem();
    // The ordinals an upgrade found repeated and kept.
    PonovljeniBrojevi::registruj(QStringLiteral("I"), QStringLiteral("Zag_Izv"),
                                 QStringLiteral("Ziz_Red_Br"),
                                 QStringLiteral("Ziz_Red_Br_Ponovljen"));
    KursneRazlike::postaviDatumIzvoda([](const QSqlDatabase& db, int zizId) {
        const QVariant d =
            Sql::skalar(db, QStringLiteral("SELECT Ziz_Datum FROM Zag_Izv WHERE Ziz_Id = :Id"),
                        {{QStringLiteral("Id"), zizId}});
        return d.isNull() ? QDateTime() : DatumPolja::DajDatumPolja(d);
    });
    ::zorel::izvodi::registrujKnjizenje();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Izvod_Lista"),
                        {[]() -> QObject* { return new F_Izvod_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Devizni_Lista"),
                        {[]() -> QObject* { return new F_Izvod_Devizni_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Det"),
                        {[]() -> QObject* { return new F_Izvod_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Devizni_Det"),
                        {[]() -> QObject* { return new F_Izvod_Devizni_Det; }, show});
    modMetod::registruj(QStringLiteral("F_Izvod_Sel"),
                        {[]() -> QObject* { return new F_Izvod_Sel; }, show});
    PrenosPocetnogStanja::izvodi().registruj(PrenosPocetnogStanja::kIzvod, izvodPocetnogStanja());
    // The statement lines of a book letter, for the letters' register.
    sales::pisma::postaviIzvode([](int pisId) {
        clsStavkeIzvoda st;
        st.NapuniListuZaPisma(pisId);
        return st.rsLista;
    });
}

}  // namespace zorel::finance::izvodi
