/*
 * Shows the parameters' RecordSet in a grid and writes each changed cell back as soon as it is
 * committed. The nested Model holds the open set together with a bookmark per row, so a grid row
 * is an index into redovi_ rather than a cursor position. An edit runs through setData to the
 * set's Update and then to the sacuvano callback, which reloads the program's settings and shows
 * the note. Closing the form closes the set, and the next showEvent finds it closed and loads it
 * again.
 */
#include "ui/parametri/F_Parametri.h"

#include "core/IzgledForme.h"
#include "core/modOpsti.h"
#include "core/modStart.h"
#include "core/parametri/clsParametri.h"
#include "data/RecordSet.h"
#include "data/modFont.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace zorel {

// Kept in the form modFont::ZaPrikaz takes as input; the constructor converts it before it reaches
// the label, so the raw constant is not the text seen on screen.
const QString F_Parametri::kNapomena = QStringLiteral(
    "Izmena je sa~uvana i va`i odmah. Prozori koji su ve} otvoreni je primenjuju kad se ponovo "
    "otvore.");

// The parameters' set as an editable table: a changed cell is saved through the set's Update,
// which writes the row back to Parametri by its key; the key itself is not editable.
class F_Parametri::Model : public QAbstractTableModel {
  public:
    explicit Model(QObject* parent) : QAbstractTableModel(parent) {}

    // The bookmarks are gathered inside the reset, so the view never sees a row count that
    // disagrees with the set. The walk leaves the cursor at Eof, hence the second MoveFirst. A set
    // that is not open gives an empty table.
    void postavi(RecordSet rs) {
        beginResetModel();
        rs_ = std::move(rs);
        redovi_.clear();
        if (rs_.IsOpen()) {
            for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) redovi_.push_back(rs_.bookmark());
            rs_.MoveFirst();
        }
        endResetModel();
    }
    // The set and its bookmarks go together within one reset: a view asking for cells in between
    // would use bookmarks of a closed set.
    void zatvori() {
        beginResetModel();
        rs_.Close();
        redovi_.clear();
        endResetModel();
    }
    bool otvoren() const { return rs_.IsOpen(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(redovi_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() || !rs_.IsOpen() ? 0 : rs_.FieldCount();
    }
    // Null and invalid values are turned into an empty string, so the cell shows blank and its
    // editor still receives a text value.
    QVariant data(const QModelIndex& i, int uloga) const override {
        if (!i.isValid() || (uloga != Qt::DisplayRole && uloga != Qt::EditRole)) return {};
        const QVariant v = vrednost(i);
        return v.isValid() && !v.isNull() ? v : QVariant(QString());
    }
    QVariant headerData(int sekcija, Qt::Orientation o, int uloga) const override {
        if (o == Qt::Horizontal && uloga == Qt::DisplayRole && rs_.IsOpen() &&
            sekcija < rs_.FieldCount())
            return rs_.definicija(sekcija).ime;
        return QAbstractTableModel::headerData(sekcija, o, uloga);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (i.isValid() && !jeKljuc(i.column())) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int uloga) override {
        // The key column is refused here too, because setData can be called without passing
        // through flags and an editor.
        if (!i.isValid() || uloga != Qt::EditRole || jeKljuc(i.column())) return false;
        const QVariant stara = vrednost(i);
        const QString nova = v.toString();
        // Committing the same text counts as success without a write: "5" typed over "5" neither
        // updates the table nor reloads the settings.
        if (stara.isValid() && !stara.isNull() && stara.toString() == nova) return true;
        try {
            // The cursor has to stand on the edited row before setValue, since Update saves the
            // row the set is positioned on.
            rs_.setBookmark(redovi_[size_t(i.row())]);
            rs_.setValue(i.column(), nova);
            rs_.Update();
        } catch (const std::exception& e) {
            // Drops the half-made edit, so that it does not stay pending in the set when another
            // cell is edited.
            rs_.CancelUpdate();
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Parametri"),
                                    QStringLiteral("Z_Grid_AfterColUpdate"));
            return false;
        }
        Q_EMIT dataChanged(i, i);
        // Called after Update has succeeded, as the callback reads the settings back from what was
        // stored.
        if (sacuvano) sacuvano();
        return true;
    }

    std::function<void()> sacuvano;  // after a change is written

  private:
    bool jeKljuc(int kolona) const {
        return rs_.IsOpen() && rs_.definicija(kolona).ime.compare(QLatin1String("Par_Id"),
                                                                  Qt::CaseInsensitive) == 0;
    }
    QVariant vrednost(const QModelIndex& i) const {
        // Copied afresh on each read, so a value just saved through rs_ is seen here as well.
        citac_ = rs_;
        citac_.setBookmark(redovi_[size_t(i.row())]);
        return citac_.value(i.column());
    }

    RecordSet rs_;
    mutable RecordSet citac_;  // reads cells without moving rs_'s cursor
    std::vector<RecordSet::Bookmark> redovi_;
};

F_Parametri::F_Parametri(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Parametri"));
    setWindowTitle(QStringLiteral(" Parametri"));
    resize(640, 480);
    Z_Grid = new QTableView(this);
    Z_Grid->setObjectName(QStringLiteral("Z_Grid"));
    model_ = new Model(this);
    Z_Grid->setModel(model_);
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    lblNapomena = new QLabel(this);
    lblNapomena->setObjectName(QStringLiteral("lblNapomena"));
    lblNapomena->setWordWrap(true);
    lblNapomena->hide();
    auto* sve = new QVBoxLayout(this);
    sve->setContentsMargins(0, 0, 0, 0);
    sve->addWidget(Z_Grid);
    sve->addWidget(lblNapomena);
    // A saved change is read into the settings at once, so what reads a setting when it is used
    // follows it now; a window already open that read it when it opened follows on its next
    // opening, and the note says so.
    model_->sacuvano = [this] {
        modStart::UcitajParametre();
        lblNapomena->setText(modFont::ZaPrikaz(kNapomena));
        lblNapomena->show();
    };
    Form_Load();
}

F_Parametri::~F_Parametri() = default;

void F_Parametri::Form_Load() {
    IzgledForme::PodesiIzgled(this);
    try {
        model_->postavi(clsParametri::OtvoriZaIzmenu());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Parametri"), QStringLiteral("Form_Load"));
    }
    Z_Grid->resizeColumnsToContents();
    IzgledForme::PodesiFormu(this);
}

// Shown again after closing: a fresh load, as a form that was unloaded.
void F_Parametri::showEvent(QShowEvent* e) {
    // The constructor has already loaded the set, so the first show normally skips this. A load
    // that failed leaves the set closed, and the next show tries again.
    if (!model_->otvoren()) Form_Load();
    QWidget::showEvent(e);
}

void F_Parametri::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void F_Parametri::closeEvent(QCloseEvent* e) {
    modStart::UcitajParametre();
    model_->zatvori();
    QWidget::closeEvent(e);
}

}  // namespace zorel
