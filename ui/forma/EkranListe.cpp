#include "ui/forma/EkranListe.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "ui/Aplikacija.h"
#include "ui/forma/SelekcijaOtvaranja.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace zorel {

QStringList EkranListe::dugmad(bool sume) {
    QStringList d{QStringLiteral("Dodaj"),  QStringLiteral("Izmeni"), QStringLiteral("Brisi"),
                  QStringLiteral("Vidi"),   QStringLiteral("Sort"),   QStringLiteral("Selekcija"),
                  QStringLiteral("Filter"), QStringLiteral("Trazi"),  QStringLiteral("Stavke"),
                  QStringLiteral("Stampa")};
    if (sume) d << QStringLiteral("Sum");
    d << QStringLiteral("Prvi") << QStringLiteral("Prethodni") << QStringLiteral("Sledeci")
      << QStringLiteral("Zadnji");
    return d;
}

EkranListe::EkranListe(Opis opis, Porodica porodica, QWidget* parent)
    : Registar(std::move(opis), parent), porodica_(std::move(porodica)) {
    const int godina = Sat::danas().year();
    dtOd = QDateTime(QDate(godina, 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(godina, 12, 31), QTime(0, 0));
    if (QAction* a = findChild<QAction*>(QStringLiteral("Selekcija")))
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, QStringLiteral("Selekcija"), [this] { Selekcija(); });
        });
    if (QAction* a = findChild<QAction*>(QStringLiteral("Stavke")))
        connect(a, &QAction::triggered, this, [this] {
            PrikaziStavke(!stavkePrikazane());
            if (!porodica_.stavkeBezOsvezavanja) OsveziStavke();
        });
    QAction* stampa = findChild<QAction*>(QStringLiteral("Stampa"));
    if (stampa && !porodica_.stampa.empty()) {
        // The button only opens its drop-down; its entries print.
        disconnect(stampa, &QAction::triggered, this, nullptr);
        auto* m = new QMenu(this);
        for (const Porodica::StavkaStampe& st : porodica_.stampa) {
            const Porodica::Radnja r = st.radnja;
            stavkaMenija(
                m, st.kljuc, st.natpis,
                [this, r] {
                    RadnjaKorisnika(this->opis().ime, QStringLiteral("Stampa"), [this, r] {
                        if (r == Porodica::Radnja::Lista)
                            StampajListu();
                        else if (r == Porodica::Radnja::Jedan)
                            StampajJedan();
                        else
                            Grupno();
                    });
                },
                PravoKomande::Stampa);
        }
        stampa->setMenu(m);
        if (auto* b = qobject_cast<QToolButton*>(
                findChild<QToolBar*>(QStringLiteral("Toolbar1"))->widgetForAction(stampa)))
            b->setPopupMode(QToolButton::InstantPopup);
    }
}

void EkranListe::Show() {
    if (porodica_.ucitajPosleOdustajanja && !izabrano_) {
        // Never closed by its selection: the opening one runs with the cancel flag kept clear.
        izabrano_ = true;
        Selekcija();
        sesija().blnOdustao = false;
    } else if (!izabrano_) {
        if (!OtvoriPoSelekciji(*this, izabrano_, [this] { Selekcija(); })) return;
        PosleUcitavanja();
        return;
    }
    const bool prvi = !ucitan();
    Registar::Show();
    if (prvi) PosleUcitavanja();
}

void EkranListe::Selekcija() {
    bool potvrdjeno = false;
    if (porodica_.selekcija == Porodica::Selekcija::Sopstvena) {
        potvrdjeno = IzaberiSopstveno();
    } else {
        izbori::Dana d;
        if (porodica_.selekcija == Porodica::Selekcija::PeriodDatumi)
            d.strTip = QStringLiteral("1100");
        d.dtOd = dtOd;
        d.dtDo = dtDo;
        izbori::Prikazi(d);
        potvrdjeno = d.blnIzbor;
        if (potvrdjeno) {
            dtOd = d.dtOd;
            dtDo = d.dtDo;
        }
    }
    if (!potvrdjeno && !porodica_.ucitajPosleOdustajanja) {
        if (!ucitan()) sesija().blnOdustao = true;  // the opening selection: closed unseen
        return;
    }
    PosleSelekcije(potvrdjeno);
    if (!ucitan()) return;
    Ucitaj();
    PosleUcitavanja();
}

void EkranListe::StampajListu() {
    if (brojRedova() == 0) return;
    Stampaj();
    Prvi();
}

void EkranListe::Sume() {
    if (brojRedova() > 0) Registar::Sume();
}

void EkranListe::StampajJedan() { Registar::StampajJedan(NaslovJednog()); }

void EkranListe::keyPressEvent(QKeyEvent* e) {
    if (!opis().tasteriKomandi) {
        if (KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) return;
    } else if (e->key() == Qt::Key_F10) {
        RadnjaKorisnika(opis().ime, QStringLiteral("Selekcija"), [this] { Selekcija(); });
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel
