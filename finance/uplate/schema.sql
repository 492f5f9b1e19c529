-- @verzija 1
-- Payment links: one money line (a statement line or a cash line) paying one document, the
-- amount on the money line's side. Document columns of kinds owned by later folders carry no
-- reference; every reader joins them on equality.
CREATE TABLE Uplate (
    Upl_Id @ID@,
    Siz_Id INTEGER REFERENCES Stv_Izv,
    Sblg_Id INTEGER REFERENCES Stv_Blag,
    Zur_Id INTEGER,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Pis_Id INTEGER,
    Zupr_Id INTEGER,
    Zipr_Id INTEGER REFERENCES Zi_Pred,
    Paz_Id INTEGER,
    Zua_Id INTEGER,
    Zia_Id INTEGER,
    Zim_Id INTEGER,
    Rata_Id INTEGER,
    Kre_Id INTEGER,
    Zok_Id INTEGER,
    Zatv_Id INTEGER,
    Upl_Duguje DOUBLE PRECISION DEFAULT 0,
    Upl_Potrazuje DOUBLE PRECISION DEFAULT 0,
    Upl_Glavnica LOGICKI NOT NULL DEFAULT 0,
    Upl_Kamata LOGICKI NOT NULL DEFAULT 0
);
CREATE INDEX IX_Uplate_Siz ON Uplate (Siz_Id);
CREATE INDEX IX_Uplate_Sblg ON Uplate (Sblg_Id);
CREATE INDEX IX_Uplate_Zur ON Uplate (Zur_Id);
CREATE INDEX IX_Uplate_Zir ON Uplate (Zir_Id);
CREATE INDEX IX_Uplate_Pis ON Uplate (Pis_Id);
CREATE INDEX IX_Uplate_Rata ON Uplate (Rata_Id);
-- @verzija 2
-- The links of an advance, read for every advance of its book.
CREATE INDEX IX_Uplate_Zia ON Uplate (Zia_Id);
-- @verzija 3
-- The links of a pre-invoice, summed for every row of the pre-invoice book.
CREATE INDEX IX_Uplate_Zupr ON Uplate (Zupr_Id);
-- @verzija 4
-- The links of an incoming advance, read for every advance of its book.
CREATE INDEX IX_Uplate_Zua ON Uplate (Zua_Id);
