; The Ukrainian texts of the Modern UI pages of Числовир's installer and
; uninstaller, and of the page that asks for whom to install it, written for
; this program (NSIS's own texts: Ukrainian.nlf beside this file). The
; program's name is written in the case each sentence needs.

!insertmacro LANGFILE "Ukrainian" = "Українська" "Ukrainska"

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Ліцензія"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "Умови, на яких Числовир можна використовувати, поширювати і змінювати."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Якщо ви згодні з умовами ліцензії, натисніть «Приймаю»."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Якщо ви згодні з умовами ліцензії, позначте поле нижче."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Якщо ви згодні з умовами ліцензії, виберіть перший варіант нижче."
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Щоб гортати текст, натискайте Page Down."
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Що встановити"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "Виберіть, що встановити разом із Числовиром."
!endif

!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Опис"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Наведіть вказівник миші на пункт, щоб прочитати його опис."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Виберіть пункт, щоб прочитати його опис."
  !endif
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Папка для встановлення"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "Виберіть папку, у яку встановити Числовир."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Встановлення"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "Зачекайте, поки Числовир встановлюється."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Встановлення завершено"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "Числовир встановлено."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Встановлення перервано"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "Числовир встановлено не до кінця."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Видалення"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "Зачекайте, поки Числовир видаляється."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Видалення завершено"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "Числовир видалено з комп'ютера."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Видалення перервано"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "Числовир видалено не до кінця."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "Програму встановлено"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "Числовир встановлено на цей комп'ютер. Його можна запустити з меню «Пуск».$\r$\n$\r$\nНатисніть «Готово», щоб закрити це вікно."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "Щоб завершити встановлення Числовира, комп'ютер треба перезапустити. Перезапустити його зараз?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "Перезапустити зараз"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Я перезапущу комп'ютер пізніше"
  ${LangFileString} MUI_TEXT_FINISH_RUN "&Запустити Числовир"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Показати опис"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Готово"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "Видалення Числовира"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "Числовир буде видалено з цього комп'ютера."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "Перервати встановлення Числовира?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "Перервати видалення Числовира?"
!endif

!ifdef MULTIUSER_INSTALLMODEPAGE
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_TITLE "Для кого встановити"
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Виберіть, хто на цьому комп'ютері користуватиметься Числовиром."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Числовир можна встановити лише для себе, у вашу власну папку програм (права адміністратора для цього не потрібні), або для всіх користувачів цього комп'ютера."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Для &всіх користувачів"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Лише для &мене"
!endif
