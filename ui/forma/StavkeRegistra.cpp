#include "ui/forma/StavkeRegistra.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <algorithm>

namespace zorel::StavkeRegistra {

QPushButton* dugme(QWidget* okvir, const char* ime, const char* natpis) {
    auto* b = new QPushButton(QLatin1String(natpis), okvir);
    b->setObjectName(QLatin1String(ime));
    b->setAutoDefault(false);
    return b;
}

void rasporedi(QTableView* grid, const std::vector<QPushButton*>& dugmad) {
    QWidget* okvir = grid ? grid->parentWidget() : nullptr;
    if (!okvir || okvir->isHidden() || dugmad.empty()) return;
    const int sirina = modRs::uPiksele(1000);
    const int razmak = modRs::uPiksele(70);
    const int x = okvir->width() - sirina - modRs::uPiksele(50);
    const int n = int(dugmad.size());
    const int visina = std::max(20, (grid->height() - razmak * (n - 1)) / n);
    grid->resize(std::max(50, x - grid->x() - modRs::uPiksele(50)), grid->height());
    int y = grid->y();
    for (QPushButton* b : dugmad) {
        b->setGeometry(x, y, sirina, visina);
        y += visina + razmak;
    }
}

bool prikazane(const QWidget* registar) {
    const auto* okvir = registar->findChild<QFrame*>(QStringLiteral("frmStavke"));
    return okvir && !okvir->isHidden();
}

void prebaci(QWidget* registar) {
    auto* okvir = registar->findChild<QFrame*>(QStringLiteral("frmStavke"));
    if (!okvir) return;
    okvir->setVisible(okvir->isHidden());
    QResizeEvent e(registar->size(), registar->size());
    QCoreApplication::sendEvent(registar, &e);
}

void prikazi(QTableView* grid, const RecordSet& stavke, const modRs::KoloneGrida& kolone,
             const char* kljuc, int id) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    if (!m) return;
    m->postavi(stavke);
    if (m->columnCount() > 0) modRs::PostaviKolone(grid, kolone);
    int red = 0;
    const int k =
        kljuc && m->recordSet().IsOpen() ? m->recordSet().indeksPolja(QLatin1String(kljuc)) : -1;
    if (id > 0 && k >= 0)
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, k).data(Qt::EditRole).toInt() == id) red = r;
    lista::PostaviRed(grid, red);
}

bool prebaciSort(RecordSet& rs, const QString& polje) {
    const bool opadajuce =
        !rs.Sort().trimmed().endsWith(QLatin1String("DESC"), Qt::CaseInsensitive);
    rs.setSort(polje + (opadajuce ? QStringLiteral(" DESC") : QString()));
    return opadajuce;
}

void sortiranjeKlikom(QTableView* grid) {
    grid->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid, [grid](int k) {
        RecordSetModel* m = modRs::ModelGrida(grid);
        if (!m) return;
        const QString polje =
            grid->model()->headerData(k, Qt::Horizontal, RecordSetModel::UlogaPolja).toString();
        if (polje.isEmpty() || !m->recordSet().IsOpen()) return;
        prebaciSort(m->recordSet(), polje);
        m->osvezi();
    });
}

QVariant vrednost(const QTableView* grid, const char* polje) {
    const QModelIndex i = grid->currentIndex();
    RecordSetModel* m = modRs::ModelGrida(grid);
    if (!i.isValid() || !m || !m->recordSet().IsOpen()) return {};
    const int k = m->recordSet().indeksPolja(QLatin1String(polje));
    return k < 0 ? QVariant() : m->index(i.row(), k).data(Qt::EditRole);
}

int tekuca(const QTableView* grid, const char* kljuc) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    if (!m) return 0;
    RecordSet& rs = m->recordSet();
    if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
    if (const QModelIndex i = grid->currentIndex(); i.isValid())
        rs.setBookmark(m->bookmark(i.row()));
    if (rs.Eof() || rs.BOF()) return 0;
    const QVariant id = rs.value(QLatin1String(kljuc));
    return id.isNull() ? 0 : id.toInt();
}

void naLiniju(QTableView* grid, const char* kljuc, int id) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    if (!m) return;
    m->osvezi();
    const int k = m->recordSet().indeksPolja(QLatin1String(kljuc));
    for (int r = 0; k >= 0 && r < m->rowCount(); ++r)
        if (m->data(m->index(r, k), Qt::EditRole).toInt() == id)
            return grid->setCurrentIndex(grid->model()->index(r, 0));
}

int prelomi(QString opis) {
    opis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return int(opis.count(QLatin1Char('\n')));
}

void visinaRedova(QTableView* grid, int prelomi) {
    grid->verticalHeader()->setDefaultSectionSize(modRs::uPiksele(255) * (prelomi + 1));
}

void urediPolje(QTableView* grid, const char* polje) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    if (!m || !m->recordSet().IsOpen()) return;
    grid->setFocus();
    const QModelIndex i = grid->model()->index(grid->currentIndex().row(),
                                               m->recordSet().indeksPolja(QLatin1String(polje)));
    if (!i.isValid()) return;
    grid->setCurrentIndex(i);
    if (grid->editTriggers() != QAbstractItemView::NoEditTriggers) grid->edit(i);
}

void kucanje(QTableView* grid, const QString& ime, const QStringList& polja,
             std::function<void(int, int)> izmena, const QStringList& dugmad,
             std::function<void()> dugme) {
    RecordSetModel* m = modRs::ModelGrida(grid);
    m->setIzmenljivaPolja(polja);
    QObject::connect(m, &RecordSetModel::izmenjeno, grid, [ime, izmena](int red, int kolona) {
        RadnjaKorisnika(ime, QStringLiteral("S_Grid_AfterColUpdate"), [&] { izmena(red, kolona); });
    });
    QObject::connect(
        grid, &QTableView::doubleClicked, grid, [ime, dugmad, dugme](const QModelIndex& i) {
            const QString polje =
                i.model()
                    ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                    .toString();
            if (dugmad.contains(polje))
                RadnjaKorisnika(ime, QStringLiteral("S_Grid_ButtonClick"), dugme);
        });
}

void KarticaRobe(const QTableView* grid, const char* poljeRobe, int zlgId) {
    if (!grid || !grid->model() || grid->model()->rowCount() == 0) return;
    const QString ime = QStringLiteral("F_Kartica");
    const bool otvorena = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* kartica = modMetod::NapraviFormu(ime);
    if (!kartica) return modMetod::MeniNijeDefinisan();
    kartica->setProperty("lngZlgId", zlgId);
    kartica->setProperty("lngRobId", vrednost(grid, poljeRobe).toInt());
    Modalno::PrikaziModalno(kartica);
    if (!otvorena) kartica->deleteLater();
}

void KarticaPartnera(int plId, const QString& naziv) {
    QObject* f = modMetod::NapraviFormu(QStringLiteral("F_PL_Kartica"));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", plId);
    f->setProperty("strPlNaziv", naziv);
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

}  // namespace zorel::StavkeRegistra
