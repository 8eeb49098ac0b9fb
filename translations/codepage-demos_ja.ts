<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>使い方: %1 [オプション]
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help         Show this help and exit.
  -v, --version      Show the version and exit.
  --codepage N       Behave as a system whose ANSI code page is N: 932
                     (Japanese, the default), 1252 (Western) or 950
                     (Traditional Chinese). Wins over ANSI_CODEPAGE.

Environment:
  ANSI_CODEPAGE      The system code page when --codepage is not given.

The toolkit&apos;s own options (-platform NAME, -display NAME, ...) work too.
</source>
        <translation>
オプション:
  -h, --help         このヘルプを表示して終了します。
  -v, --version      バージョンを表示して終了します。
  --codepage N       システムの ANSI コードページを N として動作します。N は
                     932 (日本語、既定)、1252 (西ヨーロッパ言語)、
                     950 (繁体字中国語) のいずれかです。
                     ANSI_CODEPAGE より優先されます。

環境変数:
  ANSI_CODEPAGE      --codepage を指定しないときのシステムのコードページ。

ツールキット自身のオプション (-platform NAME、-display NAME など) も使えます。
</translation>
    </message>
    <message>
        <source>Copyright (C) %1 the codepage-demos developers
License MIT: &lt;https://opensource.org/licenses/MIT&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) %1 the codepage-demos developers
ライセンス MIT: &lt;https://opensource.org/licenses/MIT&gt;
これはフリーソフトウェアです。自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は予期しない引数です。</translation>
    </message>
    <message>
        <source>%1: --codepage %2 is not a code page this platform supports (%3)
</source>
        <translation>%1: --codepage %2 は、このプラットフォームが対応しているコードページではありません (%3)
</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the program&apos;s summary, a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: ANSI_CODEPAGE=&quot;%2&quot; is not a code page this platform supports (%3); using %4
</source>
        <translation>%1: ANSI_CODEPAGE=&quot;%2&quot; は、このプラットフォームが対応しているコードページではありません (%3)。%4 を使います
</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2
</source>
        <translation>%1: 標準出力に書き込めません: %2
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>WAYLAND_DISPLAY=%1 の Wayland コンポジターが応答しません</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>Qt の Wayland プラットフォーム プラグインがインストールされていません (Debian パッケージ qt6-wayland)</translation>
    </message>
    <message>
        <source>. Start it from a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run -a %1&apos;</source>
        <translation>。デスクトップ セッションから起動するか、DISPLAY に実行中の X サーバーを設定するか、&apos;xvfb-run -a %1&apos; として実行してください</translation>
    </message>
    <message>
        <source>%1 asks for a display server, but %2</source>
        <translation>%1 はディスプレイ サーバーを必要としますが、%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>。また、</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>%1 (WAYLAND_DISPLAY is not set)</source>
        <translation>%1 (WAYLAND_DISPLAY は設定されていません)</translation>
    </message>
    <message>
        <source>no display to show the window on: %1</source>
        <translation>ウィンドウを表示するディスプレイがありません: %1</translation>
    </message>
    <message>
        <source>no display to show the window on: %1, and %2</source>
        <translation>ウィンドウを表示するディスプレイがありません: %1。また、%2</translation>
    </message>
    <message>
        <source>the X server at %1 refused the connection: not authorized</source>
        <translation>%1 の X サーバーが接続を拒否しました: 認証されていません</translation>
    </message>
    <message>
        <source>the X server at %1 refused the connection: %2</source>
        <translation>%1 の X サーバーが接続を拒否しました: %2</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>%1 の X サーバーが応答しません</translation>
    </message>
    <message>
        <source>. Set XAUTHORITY to the X server&apos;s authority file (see &apos;xauth list&apos;), or run it as &apos;xvfb-run -a %1&apos;</source>
        <translation>。XAUTHORITY に X サーバーの認証ファイルを設定するか (&apos;xauth list&apos; を参照)、&apos;xvfb-run -a %1&apos; として実行してください</translation>
    </message>
    <message>
        <source>%1 names no installed platform; the installed platforms are: %2</source>
        <translation>%1 が指定するプラットフォームはインストールされていません。インストールされているプラットフォーム: %2</translation>
    </message>
</context>
<context>
    <name>GlyphDescription</name>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>no code in code page %1</source>
        <translation>コードページ %1 にはコードがありません</translation>
    </message>
    <message>
        <source>%1, drawn with %2</source>
        <translation>%1 (%2 で描画)</translation>
    </message>
    <message>
        <source>nothing, %1 is a lead byte (the first of two)</source>
        <translation>なし (%1 は先行バイト、2 バイト文字の 1 バイト目)</translation>
    </message>
    <message>
        <source>no character: code page %1 assigns nothing to %2</source>
        <translation>文字なし: コードページ %1 では %2 に文字が割り当てられていません</translation>
    </message>
    <message>
        <source>nothing, %1 has no symbol at %2</source>
        <translation>なし (%1 には %2 の記号がありません)</translation>
    </message>
    <message>
        <source>%1 read together: %2</source>
        <translation>%1 をまとめて読むと: %2</translation>
    </message>
    <message>
        <source>printed through the system code page (%1): %2</source>
        <translation>システムのコードページ (%1) を通して出力すると: %2</translation>
    </message>
    <message>
        <source>nothing, the character has no code there</source>
        <translation>なし (この文字にはそのコードがありません)</translation>
    </message>
    <message>
        <source>nothing drawn here to compare</source>
        <translation>比べられるものは描画されていません</translation>
    </message>
    <message>
        <source>drawn with the font&apos;s character set %1: %2</source>
        <translation>フォントの文字セット %1 で描画すると: %2</translation>
    </message>
    <message>
        <source>character set %1, drawn with the font&apos;s character set</source>
        <translation>文字セット %1、フォントの文字セットで描画</translation>
    </message>
    <message>
        <source>character set %1, printed through the system code page (%2)</source>
        <translation>文字セット %1、システムのコードページ (%2) を通して出力</translation>
    </message>
    <message>
        <source>no character: %1 has no symbol at this code</source>
        <translation>文字なし: %1 にはこのコードの記号がありません</translation>
    </message>
    <message>
        <source>no glyph in this face for %1</source>
        <translation>このフォントには %1 のグリフがありません</translation>
    </message>
    <message>
        <source>nothing printed: %1 is a lead byte in code page %2, the first of two bytes, so alone it stands for no character</source>
        <translation>何も出力されません: %1 はコードページ %2 の先行バイト (2 バイト文字の 1 バイト目) なので、単独では文字を表しません</translation>
    </message>
    <message>
        <source>nothing printed: a lead byte alone stands for no character</source>
        <translation>何も出力されません: 先行バイト単独では文字を表しません</translation>
    </message>
    <message>
        <source>%1, a control character, which has no picture</source>
        <translation>%1、制御文字 (表示する形がありません)</translation>
    </message>
    <message>
        <source>%1, a private-use character: code %2 of a symbol font</source>
        <translation>%1、私用領域の文字: 記号フォントのコード %2</translation>
    </message>
    <message>
        <source>%1, a private-use character: it means what a font makes of it</source>
        <translation>%1、私用領域の文字: 意味はフォントによって決まります</translation>
    </message>
    <message>
        <source>%1, which Unicode does not assign</source>
        <translation>%1、Unicode で割り当てられていないコード</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>欧文</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
</context>
<context>
    <name>GlyphInspector</name>
    <message>
        <source>a stand-in: %1 %2 has no Unicode character, so %3 is drawn for it, from %4</source>
        <translation>代わりの文字: %1 の %2 には Unicode の文字がないため、代わりに %3 を %4 で描画しています</translation>
    </message>
    <message>
        <source>%1 has nothing at %2: a box is drawn</source>
        <translation>%1 の %2 には何もないため、四角を描画しています</translation>
    </message>
    <message>
        <source>a stand-in: %1 is not installed, so %2 is drawn as the character it stands for, from %3</source>
        <translation>代わりの文字: %1 がインストールされていないため、%2 はそれが表す文字として %3 で描画しています</translation>
    </message>
    <message>
        <source>category: %1</source>
        <translation>一般カテゴリ: %1</translation>
    </message>
    <message>
        <source>block: %1</source>
        <translation>ブロック: %1</translation>
    </message>
    <message>
        <source>Inspect glyph</source>
        <translation>グリフを調べる</translation>
    </message>
    <message>
        <source>Enlarged glyph</source>
        <translation>拡大したグリフ</translation>
    </message>
    <message>
        <source>&amp;Bytes:</source>
        <translation>バイト(&amp;B):</translation>
    </message>
    <message>
        <source>Copy &amp;character</source>
        <translation>文字をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy b&amp;ytes</source>
        <translation>バイトをコピー(&amp;Y)</translation>
    </message>
    <message>
        <source>Copy &amp;entity text</source>
        <translation>実体参照形式をコピー(&amp;E)</translation>
    </message>
    <message>
        <source>Copy HTML &amp;name</source>
        <translation>HTML の名前をコピー(&amp;N)</translation>
    </message>
    <message>
        <source>Copy HTML n&amp;umber</source>
        <translation>HTML の番号をコピー(&amp;U)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>code: %1</source>
        <translation>コード: %1</translation>
    </message>
    <message>
        <source>UTF-8: %1, UTF-16: %2</source>
        <translation>UTF-8: %1、UTF-16: %2</translation>
    </message>
    <message>
        <source>entity text: %1</source>
        <translation>実体参照形式: %1</translation>
    </message>
    <message>
        <source>none in this program</source>
        <translation>このプログラムにはありません</translation>
    </message>
    <message>
        <source>HTML: %1</source>
        <translation>HTML: %1</translation>
    </message>
    <message>
        <source>Type up to 32 bytes in hexadecimal, separated by spaces: 82 A0</source>
        <translation>16 進数のバイトを空白で区切って 32 個まで入力してください: 82 A0</translation>
    </message>
</context>
<context>
    <name>MissingFaces</name>
    <message>
        <source>%1: no stand-in face is installed for %2, so their text shows in other faces or as boxes; install the Debian packages %3
</source>
        <translation>%1: %2 の代わりになるフォントがインストールされていないため、その文字は別のフォントで、または四角で表示されます。Debian パッケージ %3 をインストールしてください
</translation>
    </message>
    <message>
        <source>%1: fontconfig did not take the face substitutions; the named faces are drawn in whatever faces it finds
</source>
        <translation>%1: fontconfig がフォントの置き換え規則を受け付けませんでした。指定されたフォントは、fontconfig が見つけたフォントで描画されます
</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Character table</source>
        <translation>文字表</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Picture</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>%1 picture</source>
        <translation>%1 のピクチャ</translation>
    </message>
</context>
<context>
    <name>SurfaceMenu</name>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Copy bytes as hex</source>
        <translation>バイトを 16 進数でコピー</translation>
    </message>
    <message>
        <source>Copy as entity text</source>
        <translation>実体参照形式でコピー</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Copy as HTML</source>
        <translation>HTML 形式でコピー</translation>
    </message>
    <message>
        <source>Inspect glyph…</source>
        <translation>グリフを調べる…</translation>
    </message>
</context>
</TS>
