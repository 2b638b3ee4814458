<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
  <context>
    <name>kotari</name>
    <message>
      <source>最大残りコマ数</source>
      <translation>Max. tiles left</translation>
    </message>
    <message>
      <source>ステージ数</source>
      <translation>Stages</translation>
    </message>
    <message>
      <source>乱数のタネ</source>
      <translation>Random seed</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source> 横 ｘ 縦 :   0 ｘ   0 </source>
      <translation> Width x Height :   0 x   0 </translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Folder</translation>
    </message>
    <message>
      <source>Kotari32-Select Folder</source>
      <translation>Kotari32 - Select Folder</translation>
    </message>
    <message>
      <source>ｷｬﾝｾﾙ</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>High Score</source>
      <translation>High Score</translation>
    </message>
    <message>
      <source>Rest</source>
      <translation>Rest</translation>
    </message>
    <message>
      <source>Kotari32-Record</source>
      <translation>Kotari32 - Records</translation>
    </message>
    <message>
      <source>Kotari32-Campaign Mode Record</source>
      <translation>Kotari32 - Campaign Records</translation>
    </message>
    <message>
      <source>High Score!  Input Your Name</source>
      <translation>High score! Enter your name:</translation>
    </message>
    <message>
      <source>Rest Record!  Input Your Name</source>
      <translation>Rest record! Enter your name:</translation>
    </message>
    <message>
      <source>Number</source>
      <translation>Number</translation>
    </message>
    <message>
      <source>Spacial Numbers</source>
      <translation>Special Numbers</translation>
    </message>
    <message>
      <source>数字登録</source>
      <translation>Register</translation>
    </message>
    <message>
      <source>登録数字削除</source>
      <translation>Remove</translation>
    </message>
    <message>
      <source>登録数字コメント</source>
      <translation>Comment on the Number</translation>
    </message>
    <message>
      <source>Change Folder</source>
      <translation>Change Folder</translation>
    </message>
    <message>
      <source>TEST</source>
      <translation>Test</translation>
    </message>
    <message>
      <source>設定なし</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Wave File</source>
      <translation>Wave File</translation>
    </message>
    <message>
      <source>Select Sound</source>
      <translation>Select Sounds</translation>
    </message>
    <message>
      <source>Kotari32 For Windows95</source>
      <translation>Kotari32 For Windows95</translation>
    </message>
    <message>
      <source>Version 0.60</source>
      <translation>Version 0.60</translation>
    </message>
    <message>
      <source>こたり32</source>
      <translation>Kotari32</translation>
    </message>
    <message>
      <source>Kotari32-Version情報</source>
      <translation>Kotari32 - Version</translation>
    </message>
    <message>
      <source>New(&amp;N)	Ctrl+N</source>
      <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
      <source>Open(&amp;O)	Ctrl+O</source>
      <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
      <source>Save(&amp;S)	Ctrl+S</source>
      <translation>&amp;Save...	Ctrl+S</translation>
    </message>
    <message>
      <source>Bitmap(&amp;B)</source>
      <translation>&amp;Bitmap...</translation>
    </message>
    <message>
      <source>BGM	Ctrl+B</source>
      <translation>Background Music	Ctrl+B</translation>
    </message>
    <message>
      <source>Sound	Ctrl+M</source>
      <translation>Sound	Ctrl+M</translation>
    </message>
    <message>
      <source>Exit(&amp;X)	Ctrl+X</source>
      <translation>E&amp;xit	Ctrl+X</translation>
    </message>
    <message>
      <source>Small(&amp;S)	(8x6)</source>
      <translation>&amp;Small	(8x6)</translation>
    </message>
    <message>
      <source>Normal(&amp;N)	(16x12)</source>
      <translation>&amp;Normal	(16x12)</translation>
    </message>
    <message>
      <source>Large(&amp;L)	(24x18)</source>
      <translation>&amp;Large	(24x18)</translation>
    </message>
    <message>
      <source>Customize(&amp;C)</source>
      <translation>&amp;Customize...</translation>
    </message>
    <message>
      <source>Normal	(32x32)</source>
      <translation>Normal	(32x32)</translation>
    </message>
    <message>
      <source>Small	(16x16)</source>
      <translation>Small	(16x16)</translation>
    </message>
    <message>
      <source>Very Small	(8x8)</source>
      <translation>Very Small	(8x8)</translation>
    </message>
    <message>
      <source>Micro	(4x4)</source>
      <translation>Micro	(4x4)</translation>
    </message>
    <message>
      <source>Sheet Size(&amp;S)</source>
      <translation>&amp;Board Size</translation>
    </message>
    <message>
      <source>Cell Size(&amp;C)</source>
      <translation>&amp;Cell Size</translation>
    </message>
    <message>
      <source>Number(&amp;N)</source>
      <translation>&amp;Number of Colours</translation>
    </message>
    <message>
      <source>Select Game(&amp;G)	Ctrl+G</source>
      <translation>Select &amp;Game...	Ctrl+G</translation>
    </message>
    <message>
      <source>Campaign(&amp;C)</source>
      <translation>&amp;Campaign</translation>
    </message>
    <message>
      <source>Again(&amp;A)	Ctrl+A</source>
      <translation>Play &amp;Again	Ctrl+A</translation>
    </message>
    <message>
      <source>Undo(&amp;U)	Ctrl+U</source>
      <translation>&amp;Undo	Ctrl+U</translation>
    </message>
    <message>
      <source>Redo(&amp;R)	Ctrl+R</source>
      <translation>&amp;Redo	Ctrl+R</translation>
    </message>
    <message>
      <source>Hint(&amp;H)	Ctrl+H</source>
      <translation>&amp;Hint	Ctrl+H</translation>
    </message>
    <message>
      <source>Auto</source>
      <translation>Auto</translation>
    </message>
    <message>
      <source>Shift</source>
      <translation>Shift</translation>
    </message>
    <message>
      <source>Tool Bar(&amp;T)</source>
      <translation>&amp;Tool Bar</translation>
    </message>
    <message>
      <source>Score Bar(&amp;S)</source>
      <translation>&amp;Score Bar</translation>
    </message>
    <message>
      <source>Score Option</source>
      <translation>Score Option</translation>
    </message>
    <message>
      <source>Bar Option</source>
      <translation>Bar Options</translation>
    </message>
    <message>
      <source>Help(&amp;H)</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>Version(&amp;V)</source>
      <translation>&amp;Version...</translation>
    </message>
    <message>
      <source>File(&amp;F)</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>Size(&amp;S)</source>
      <translation>&amp;Size</translation>
    </message>
    <message>
      <source>Command(&amp;C)</source>
      <translation>&amp;Command</translation>
    </message>
    <message>
      <source>Option(&amp;O)</source>
      <translation>&amp;Options</translation>
    </message>
    <message>
      <source>High Score(&amp;V)</source>
      <translation>High Sco&amp;res</translation>
    </message>
    <message>
      <source>Again</source>
      <translation>Play Again</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>Redo</source>
      <translation>Redo</translation>
    </message>
    <message>
      <source>New</source>
      <translation>New Game</translation>
    </message>
    <message>
      <source>Bitmap</source>
      <translation>Bitmap</translation>
    </message>
    <message>
      <source>MIDI File</source>
      <translation>MIDI file</translation>
    </message>
    <message>
      <source>同じ面でやり直しますか？</source>
      <translation>Play the same board again?</translation>
    </message>
    <message>
      <source>Kotari32-Error</source>
      <translation>Kotari32 - Error</translation>
    </message>
    <message>
      <source>不正なPZLファイルです</source>
      <translation>This is not a valid saved game.</translation>
    </message>
    <message>
      <source>正しいBitmapファイルがありません</source>
      <translation>There is no valid bitmap file.</translation>
    </message>
    <message>
      <source>PZL File</source>
      <translation>Saved game</translation>
    </message>
    <message>
      <source>PZL file</source>
      <translation>Saved game</translation>
    </message>
    <message>
      <source>一時ファイルが作成できません</source>
      <translation>Cannot create a temporary file.</translation>
    </message>
    <message>
      <source>ゲームを保存できません</source>
      <translation>Cannot save the game.</translation>
    </message>
    <message>
      <source>Save終了</source>
      <translation>Saved</translation>
    </message>
    <message>
      <source>設定を保存できません</source>
      <translation>Cannot save the settings.</translation>
    </message>
    <message>
      <source>MIDIファイルを再生できません</source>
      <translation>Cannot play the MIDI file.</translation>
    </message>
    <message>
      <source>ja</source>
      <translation>en</translation>
    </message>
    <message>
      <source> 横 ｘ 縦 : %1 ｘ %2 </source>
      <translation> Width x Height : %1 x %2 </translation>
    </message>
    <message>
      <source>現在%1手です。</source>
      <translation>Now at move %1.</translation>
    </message>
    <message>
      <source>%1手まで戻ります。</source>
      <translation> Back to move %1.</translation>
    </message>
    <message>
      <source>%1手まで進めます</source>
      <translation> Forward to move %1.</translation>
    </message>
    <message>
      <source>クリアーできませんでした</source>
      <translation>Stage not cleared.</translation>
    </message>
    <message>
      <source>Stage %1/%2 クリアー 次のStageへ</source>
      <translation>Stage %1/%2 cleared. On to the next stage!</translation>
    </message>
    <message>
      <source>Stage No. %1/%2. 最大残りコマ数 %3. 乱数のタネ %4</source>
      <translation>Stage %1/%2. Max. tiles left %3. Random seed %4</translation>
    </message>
  </context>
</TS>
