-- @verzija 1
-- The partner balances read each partner's latest invoice and its invoices in a period.
CREATE INDEX IX_Zu_Rac_Pl_Datum ON Zu_Rac (Pl_Id, Kom_Id, Zur_Datum);
CREATE INDEX IX_Zu_Rac_Fl_Datum ON Zu_Rac (Fl_Id, Kom_Id, Zur_Datum);
CREATE INDEX IX_Zi_Rac_Pl_Datum ON Zi_Rac (Pl_Id, Kom_Id, Zir_Datum);
CREATE INDEX IX_Zi_Rac_Fl_Datum ON Zi_Rac (Fl_Id, Kom_Id, Zir_Datum);
-- @verzija 2
-- One partner's card lines and links read its advance invoices and pre-invoices by the partner.
CREATE INDEX IX_Zia_Rac_Pl_Datum ON Zia_Rac (Pl_Id, Kom_Id, Zia_Datum);
CREATE INDEX IX_Zia_Rac_Fl_Datum ON Zia_Rac (Fl_Id, Kom_Id, Zia_Datum);
CREATE INDEX IX_Zi_Pred_Pl_Datum ON Zi_Pred (Pl_Id, Kom_Id, Zipr_Datum);
-- @verzija 3
-- One partner's links are found from its documents of each kind: its incoming advance invoices
-- by the partner, the links of its pre-invoices by the pre-invoice.
CREATE INDEX IX_Zua_Rac_Pl_Datum ON Zua_Rac (Pl_Id, Kom_Id, Zua_Datum);
CREATE INDEX IX_Uplate_Zipr ON Uplate (Zipr_Id);
