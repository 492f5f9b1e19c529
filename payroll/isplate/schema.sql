-- @verzija 1
-- Payment types of payments to natural persons outside the payroll, shared by all firms: the
-- rates and coefficients the amounts are derived from and the tax form (OPJ) and its line group
-- they are reported on. No screen writes the display flag: a new type is shown.
CREATE TABLE Vrste_Isplata_Fizickim_Licima (
    Vifl_Id @ID@,
    Vifl_NAZIV VARCHAR(100),
    Vifl_Porez DOUBLE PRECISION DEFAULT 0,
    Vifl_Doprinos DOUBLE PRECISION DEFAULT 0,
    Vifl_Doprinos_Zdravstvo DOUBLE PRECISION DEFAULT 0,
    Vifl_Granica DOUBLE PRECISION DEFAULT 0,
    Vifl_Bruto_Koeficijent DOUBLE PRECISION DEFAULT 0,
    Vifl_Procenat_Normiranja DOUBLE PRECISION DEFAULT 0,
    Vifl_OPJ INTEGER DEFAULT 0 CHECK (Vifl_OPJ BETWEEN 0 AND 255),
    Vifl_OPJ_Grupa INTEGER DEFAULT 0 CHECK (Vifl_OPJ_Grupa BETWEEN 0 AND 255),
    Vifl_Red_Br INTEGER,
    Vifl_Aktivna LOGICKI DEFAULT -1 NOT NULL,
    Vifl_Vazi_Od DATETIME,
    Vifl_Za_Prikaz LOGICKI DEFAULT -1 NOT NULL
);
-- A batch of payments of the firm, of one type and payment method; its items one payment each
-- to a natural person, deleted with it.
CREATE TABLE Zag_Isplate_Fizickim_Licima (
    Zifl_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vifl_Id INTEGER REFERENCES Vrste_Isplata_Fizickim_Licima,
    Npl_Id INTEGER REFERENCES Nacin_Placanja,
    Zifl_Red_Br INTEGER,
    Zifl_Datum DATETIME,
    Zifl_Datum_Isplate DATETIME,
    Zifl_Napomena VARCHAR(150)
);
CREATE INDEX IX_Zag_Isplate_FL_Datum ON Zag_Isplate_Fizickim_Licima (Kom_Id, Zifl_Datum);
CREATE TABLE Isplate_Fizickim_Licima (
    Ifl_Id @ID@,
    Zifl_Id INTEGER NOT NULL REFERENCES Zag_Isplate_Fizickim_Licima ON DELETE CASCADE,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Vifl_Id INTEGER REFERENCES Vrste_Isplata_Fizickim_Licima,
    Npl_Id INTEGER REFERENCES Nacin_Placanja,
    Fl_Id INTEGER NOT NULL REFERENCES Fizicka_Lica,
    Ifl_Red_Br INTEGER,
    Ifl_Datum DATETIME,
    Ifl_Kolicina INTEGER DEFAULT 1,
    Ifl_Iznos DOUBLE PRECISION DEFAULT 0,
    Ifl_Napomena VARCHAR(150),
    Ifl_Zaposlen LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Isplate_FL_Zag ON Isplate_Fizickim_Licima (Zifl_Id);
CREATE INDEX IX_Isplate_FL_Fl ON Isplate_Fizickim_Licima (Kom_Id, Fl_Id);
-- Amounts paid to the firm's sales agents, one row per agent and period.
CREATE TABLE Isplate_Akviziterima (
    Ia_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Ia_Period DATETIME,
    Ia_Datum DATETIME,
    Ia_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Isplate_Akviziterima_Kom ON Isplate_Akviziterima (Kom_Id, Ia_Period);
