#pragma once

class TEditorTextFormular;
class TFormularTextArea;

// The data store's part in a text area's "Informatii camp" window. Before it is shown: where the
// area's field takes its value from, the switch of the field's link, and the editor of the source
// field's value for the student shown. After "Ok": the value and the link choice stored in one
// transaction, and the window filled again.
void InainteDeInformatiiCampDate(TEditorTextFormular& dialog, TFormularTextArea& zona);
void DupaInformatiiCampDate(TEditorTextFormular& dialog, TFormularTextArea& zona);

// Puts the two into the layout's hook slots.
void InstaleazaCarligeInformatiiCamp();
