<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BoxEditDialog</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Select Host Address</source>
        <translation>选择本机地址</translation>
    </message>
    <message>
        <source>Update project</source>
        <translation>更新项目</translation>
    </message>
    <message>
        <source>Update program</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Connection status: connecting..</source>
        <translation>连接状态：正在连接</translation>
    </message>
    <message>
        <source>Program version: </source>
        <translation>程序版本：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Edit Box</source>
        <translation>编辑Box</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Commonly</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>The box &apos;%1&apos; is saved successfully.</source>
        <translation>Box“%1”保存成功。</translation>
    </message>
    <message>
        <source>Connection status: Not connected</source>
        <translation>连接状态：未连接</translation>
    </message>
    <message>
        <source>Selected address: 0.0.0.0 (No binding)</source>
        <translation>已选择地址：0.0.0.0（不绑定）</translation>
    </message>
    <message>
        <source>Selected host address: %1</source>
        <translation>已选择本机地址：%1</translation>
    </message>
    <message>
        <source>Binding Failed</source>
        <translation>绑定失败</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>!!!No communication for 30 seconds. Connection may be lost.!!!</source>
        <translation>30 秒内无通信，连接可能已断开！</translation>
    </message>
    <message>
        <source>LAN Configuration</source>
        <translation>LAN 配置</translation>
    </message>
    <message>
        <source>LAN configuration updated successfully.</source>
        <translation>LAN 配置读取成功。</translation>
    </message>
    <message>
        <source>Wan Configuration</source>
        <translation>WAN 配置</translation>
    </message>
    <message>
        <source>Wan configuration updated successfully.</source>
        <translation>WAN 配置读取成功。</translation>
    </message>
    <message>
        <source>Wifi Configuration</source>
        <translation>WiFi 配置</translation>
    </message>
    <message>
        <source>Wifi configuration updated successfully.</source>
        <translation>WiFi 配置读取成功。</translation>
    </message>
    <message>
        <source>Lte Configuration</source>
        <translation>LTE 配置</translation>
    </message>
    <message>
        <source>Lte configuration updated successfully.</source>
        <translation>LTE 配置读取成功。</translation>
    </message>
    <message>
        <source>NTP Configuration</source>
        <translation>NTP 配置</translation>
    </message>
    <message>
        <source>NTP configuration updated successfully.</source>
        <translation>NTP 配置读取成功。</translation>
    </message>
    <message>
        <source>time Configuration</source>
        <translation>时间配置</translation>
    </message>
    <message>
        <source>time configuration updated successfully.</source>
        <translation>时间配置读取成功。</translation>
    </message>
    <message>
        <source>Select Program File</source>
        <translation>选择程序文件</translation>
    </message>
    <message>
        <source>Program Files (*.bin);;All Files (*.*)</source>
        <translation>程序文件 (*.bin);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Dns1:</source>
        <translation>DNS1：</translation>
    </message>
    <message>
        <source>Dns2:</source>
        <translation>DNS2：</translation>
    </message>
    <message>
        <source>Dhcp:</source>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>wifiOnOff:</source>
        <translation>WiFi 开关：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>4G:</source>
        <translation>4G：</translation>
    </message>
    <message>
        <source>AT1:</source>
        <translation>AT1：</translation>
    </message>
    <message>
        <source>AT2:</source>
        <translation>AT2：</translation>
    </message>
    <message>
        <source>AT3:</source>
        <translation>AT3：</translation>
    </message>
    <message>
        <source>AT4:</source>
        <translation>AT4：</translation>
    </message>
    <message>
        <source>AT5:</source>
        <translation>AT5：</translation>
    </message>
    <message>
        <source>NTP Server:</source>
        <translation>NTP Server：</translation>
    </message>
    <message>
        <source>Local Time:</source>
        <translation>本机时间：</translation>
    </message>
    <message>
        <source>Box Time:</source>
        <translation>Box 时间：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>WAN</source>
        <translation>WAN</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Binding Status: Failed to bind to %1</source>
        <translation>绑定状态：无法绑定 %1</translation>
    </message>
    <message>
        <source>Connection Status:Failed to connect to server for program update.</source>
        <translation>连接状态：无法连接到 Box，更新未进行</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to open program file.</source>
        <translation>无法打开程序文件。</translation>
    </message>
    <message>
        <source>Connection Status:Not connected to server.</source>
        <translation>连接状态：未连接到 Box</translation>
    </message>
    <message>
        <source>Failed to open program file for checksum.</source>
        <translation>计算校验和时无法打开程序文件。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Timeout while waiting for checksum result.</source>
        <translation>等待校验结果超时。</translation>
    </message>
    <message>
        <source>Timeout:Timeout while waiting for checksum result.</source>
        <translation>超时：等待校验结果超时。</translation>
    </message>
    <message>
        <source>Checksum Result:Command type error.</source>
        <translation>校验结果：命令类型错误。</translation>
    </message>
    <message>
        <source>Checksum Result:Verification data return value error.</source>
        <translation>校验结果：校验数据返回值错误。</translation>
    </message>
    <message>
        <source>Checksum Result:Checksum failed.</source>
        <translation>校验结果：校验失败。</translation>
    </message>
    <message>
        <source>Checksum Result:Checksum successful.</source>
        <translation>校验结果：校验成功。</translation>
    </message>
    <message>
        <source>Please select the host address:</source>
        <translation>请选择本机地址：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>The Box reports values of the project &apos;%1&apos;, which is not open: they are not shown.</source>
        <translation>Box 正在上报项目“%1”的数据，该项目未打开，因此不显示。</translation>
    </message>
    <message>
        <source>no project</source>
        <translation>没有项目</translation>
    </message>
    <message>
        <source>no node is selected in the tree</source>
        <translation>树中没有选中节点</translation>
    </message>
    <message>
        <source>the file temp.json could not be written</source>
        <translation>无法写入文件 temp.json</translation>
    </message>
</context>
<context>
    <name>BoxInputDialog</name>
    <message>
        <source>Box Name:</source>
        <translation>Box 名称：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Add Box</source>
        <translation>添加Box</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BoxSearchDialog</name>
    <message>
        <source>Search Box</source>
        <translation>搜索设备</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No Devices Found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>No devices were found during the search.</source>
        <translation>未搜索到任何设备。</translation>
    </message>
    <message>
        <source>Searching for ten seconds...</source>
        <translation>正在搜索，共十秒…</translation>
    </message>
    <message>
        <source>Nothing was searched: %1 could not send from UDP port 5 (%2).</source>
        <translation>未能搜索：%1 无法从 UDP 端口 5 发送（%2）。</translation>
    </message>
    <message>
        <source>The search has ended. Boxes found: %1.</source>
        <translation>搜索结束，找到的 Box：%1 个。</translation>
    </message>
    <message>
        <source>The search has ended before anything was sent.</source>
        <translation>搜索结束，未发出任何内容！</translation>
    </message>
    <message>
        <source>Nothing was searched: there is no IPv4 address to search from.</source>
        <translation>未能搜索：没有可用于搜索的 IPv4 地址。</translation>
    </message>
</context>
<context>
    <name>CImageViewer</name>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Fit on Screen</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Actual Pixels</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom In (25%)</source>
        <translation>放大 (25%)</translation>
    </message>
    <message>
        <source>Zoom Out (25%)</source>
        <translation>缩小 (25%)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>%1 is not an image that can be shown.</source>
        <translation>无法显示图片 %1。</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Positive active power rate of 4 electric energy</source>
        <translation>正向有功费率4电能</translation>
    </message>
    <message>
        <source>Positive active power rate of 3 electric energy</source>
        <translation>正向有功费率3电能</translation>
    </message>
    <message>
        <source>Positive active power rate of 2 electric energy</source>
        <translation>正向有功费率2电能</translation>
    </message>
    <message>
        <source>Positive active power rate of 1 electric energy</source>
        <translation>正向有功费率1电能</translation>
    </message>
    <message>
        <source>Combination active power rate 4 electricity</source>
        <translation>组合有功费率4电能</translation>
    </message>
    <message>
        <source>Combination active power rate 3 electricity</source>
        <translation>组合有功费率3电能</translation>
    </message>
    <message>
        <source>Combination active power rate 2 electricity</source>
        <translation>组合有功费率2电能</translation>
    </message>
    <message>
        <source>Combination active power rate 1 electricity</source>
        <translation>组合有功费率1电能</translation>
    </message>
    <message>
        <source>Combined reactive power 2 total electrical energy</source>
        <translation>组合无功2总电能</translation>
    </message>
    <message>
        <source>Combined reactive power 1 total electrical energy</source>
        <translation>组合无功1总电能</translation>
    </message>
    <message>
        <source>A-phase positive active energy</source>
        <translation>A相正向有功电能</translation>
    </message>
    <message>
        <source>B-phase positive active energy</source>
        <translation>B相正向有功电能</translation>
    </message>
    <message>
        <source>C-phase positive active energy</source>
        <translation>C相正向有功电能</translation>
    </message>
    <message>
        <source>Reactive constant of electric meter</source>
        <translation>电表无功常数</translation>
    </message>
    <message>
        <source>Active constant of electric meter</source>
        <translation>电表有功常数</translation>
    </message>
    <message>
        <source>Combined active total electrical energy</source>
        <translation>组合有功总电能</translation>
    </message>
    <message>
        <source>Reverse active total electrical energy</source>
        <translation>反向有功总电能</translation>
    </message>
    <message>
        <source>Total reactive energy in the first quadrant</source>
        <translation>第一象限无功总电能</translation>
    </message>
    <message>
        <source>Total reactive energy in the second quadrant</source>
        <translation>第二象限无功总电能</translation>
    </message>
    <message>
        <source>Total reactive energy in the third quadrant</source>
        <translation>第三象限无功总电能</translation>
    </message>
    <message>
        <source>Total reactive energy in the fourth quadrant</source>
        <translation>第四象限无功总电能</translation>
    </message>
    <message>
        <source>Positive active total electrical energy</source>
        <translation>正向有功总电能</translation>
    </message>
    <message>
        <source>Instantaneous total apparent power</source>
        <translation>瞬时总视在功率</translation>
    </message>
    <message>
        <source>Instantaneous A-phase apparent power</source>
        <translation>瞬时A相视在功率</translation>
    </message>
    <message>
        <source>Instantaneous B-phase apparent power</source>
        <translation>瞬时B相视在功率</translation>
    </message>
    <message>
        <source>Instantaneous C-phase apparent power</source>
        <translation>瞬时C相视在功率</translation>
    </message>
    <message>
        <source>Instantaneous total reactive power</source>
        <translation>瞬时总无功功率</translation>
    </message>
    <message>
        <source>Instantaneous A-phase reactive power</source>
        <translation>瞬时A相无功功率</translation>
    </message>
    <message>
        <source>Instantaneous B-phase reactive power</source>
        <translation>瞬时B相无功功率</translation>
    </message>
    <message>
        <source>Instantaneous C-phase reactive power</source>
        <translation>瞬时C相无功功率</translation>
    </message>
    <message>
        <source>Instantaneous total active power</source>
        <translation>瞬时总有功功率</translation>
    </message>
    <message>
        <source>Instantaneous A-phase active power</source>
        <translation>瞬时A相有功功率</translation>
    </message>
    <message>
        <source>Instantaneous B-phase active power</source>
        <translation>瞬时B相有功功率</translation>
    </message>
    <message>
        <source>Instantaneous C-phase active power</source>
        <translation>瞬时C相有功功率</translation>
    </message>
    <message>
        <source>Total power factor</source>
        <translation>总功率因数</translation>
    </message>
    <message>
        <source>A-phase power factor</source>
        <translation>A相功率因数</translation>
    </message>
    <message>
        <source>B-phase power factor</source>
        <translation>B相功率因数</translation>
    </message>
    <message>
        <source>C-phase power factor</source>
        <translation>C相功率因数</translation>
    </message>
    <message>
        <source>A-phase current</source>
        <translation>A相电流</translation>
    </message>
    <message>
        <source>B-phase current</source>
        <translation>B相电流</translation>
    </message>
    <message>
        <source>C-phase current</source>
        <translation>C相电流</translation>
    </message>
    <message>
        <source>A-phase voltage</source>
        <translation>A相电压</translation>
    </message>
    <message>
        <source>B-phase voltage</source>
        <translation>B相电压</translation>
    </message>
    <message>
        <source>C-phase voltage</source>
        <translation>C相电压</translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Create Perspective</source>
        <translation>新建布局方案</translation>
    </message>
    <message>
        <source>Data monitoring</source>
        <translation>数据监控</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Clear Editor</source>
        <translation>清空消息</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>This is an editor. If you close the editor, it will be deleted. Enter your text here.</source>
        <translation>这是一个编辑器。关闭编辑器后，其内容将被删除。请在此输入文本。</translation>
    </message>
    <message>
        <source>Close Editor</source>
        <translation>关闭编辑器</translation>
    </message>
    <message>
        <source>Editor %1 contains unsaved changes? Would you like to close it?</source>
        <translation>编辑器 %1 包含未保存的更改，是否关闭？</translation>
    </message>
    <message>
        <source>Close Image Viewer</source>
        <translation>关闭图片查看器</translation>
    </message>
    <message>
        <source>%1 contains unsaved changes? Would you like to close it?</source>
        <translation>%1 包含未保存的更改，是否关闭？</translation>
    </message>
    <message>
        <source>Edit Box</source>
        <translation>编辑Box</translation>
    </message>
    <message>
        <source>Edit PLC</source>
        <translation>编辑PLC</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>编辑Service</translation>
    </message>
    <message>
        <source>Edit Project</source>
        <translation>编辑项目</translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>Name cannot be null</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to find parent directory</source>
        <translation>找不到父节点。</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名称重复</translation>
    </message>
    <message>
        <source>The name&quot;%1&quot;already exists, please change the name.</source>
        <translation>名称“%1”已存在，请使用其他名称。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效性</translation>
    </message>
    <message>
        <source>Update Time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>JSON data saved to file:
%1</source>
        <translation>JSON 数据已保存到文件：
%1</translation>
    </message>
    <message>
        <source>Open JSON File</source>
        <translation>打开 JSON 文件</translation>
    </message>
    <message>
        <source>JSON Files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Load Successful</source>
        <translation>加载成功</translation>
    </message>
    <message>
        <source>JSON data loaded from file:
%1</source>
        <translation>已从文件加载 JSON 数据：
%1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A project with the same name already exists in the selected directory. Please use a different name.</source>
        <translation>所选目录中已存在同名项目，请使用其他名称。</translation>
    </message>
    <message>
        <source>A project with the same name already exists. Please use a different name.</source>
        <translation>已存在同名项目，请使用其他名称。</translation>
    </message>
    <message>
        <source>The Project &apos;%1&apos; is saved successfully.</source>
        <translation>项目“%1”保存成功。</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Do you want to save changes before deleting the project?</source>
        <translation>关闭项目前是否保存更改？</translation>
    </message>
    <message>
        <source>Do you want to save all projects before closing them?</source>
        <translation>关闭前是否保存全部项目？</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>关闭项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Add Standard</source>
        <translation>添加Standard</translation>
    </message>
    <message>
        <source>Add Box</source>
        <translation>添加Box</translation>
    </message>
    <message>
        <source>Search Box</source>
        <translation>搜索设备</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>删除全部</translation>
    </message>
    <message>
        <source>Editing Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Editing Service</source>
        <translation>编辑Service</translation>
    </message>
    <message>
        <source>Editing Box</source>
        <translation>编辑Box</translation>
    </message>
    <message>
        <source>Box Name cannot be empty.</source>
        <translation>Box 名称不能为空。</translation>
    </message>
    <message>
        <source>A box file with the same name already exists in this folder. Please use a different name.</source>
        <translation>该文件夹中已存在同名的 Box，请使用其他名称。</translation>
    </message>
    <message>
        <source>standard Name cannot be empty.</source>
        <translation>Standard 名称不能为空。</translation>
    </message>
    <message>
        <source>A standard file with the same name already exists in PLC or Standard folder. Please use a different name.</source>
        <translation>PLC 或 Standard 文件夹中已存在同名的 Standard，请使用其他名称。</translation>
    </message>
    <message>
        <source>PLC Name cannot be empty.</source>
        <translation>PLC 名称不能为空。</translation>
    </message>
    <message>
        <source>A PLC file with the same name already exists in PLC or StandardDIO folder. Please use a different name.</source>
        <translation>PLC 或 StandardDIO 文件夹中已存在同名的 PLC，请使用其他名称。</translation>
    </message>
    <message>
        <source>Server Name cannot be empty.</source>
        <translation>Server 名称不能为空。</translation>
    </message>
    <message>
        <source>A server file with the same name already exists in this folder. Please use a different name.</source>
        <translation>该文件夹中已存在同名的 Server，请使用其他名称。</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>消息：</translation>
    </message>
</context>
<context>
    <name>CStatusDialogClass</name>
    <message>
        <source>Dock Widget Status</source>
        <translation>停靠窗口状态</translation>
    </message>
    <message>
        <source>&amp;Dock Widget:</source>
        <translation>停靠窗口(&amp;D)：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>floating</source>
        <translation>浮动</translation>
    </message>
    <message>
        <source>tabbed</source>
        <translation>以标签页停靠</translation>
    </message>
    <message>
        <source>is current tab</source>
        <translation>当前标签页</translation>
    </message>
    <message>
        <source>Feature flags</source>
        <translation>特性标志</translation>
    </message>
    <message>
        <source>DockWidgetClosable</source>
        <translation>可关闭</translation>
    </message>
    <message>
        <source>DockWidgetMovable</source>
        <translation>可移动</translation>
    </message>
    <message>
        <source>DockWidgetFloatable</source>
        <translation>可浮动</translation>
    </message>
    <message>
        <source>DockWidgetDeleteOnClose</source>
        <translation>关闭时删除</translation>
    </message>
    <message>
        <source>CustomCloseHandling</source>
        <translation>自定义关闭处理</translation>
    </message>
</context>
<context>
    <name>CertificateField</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The key storage path is inconsistent with the loading path.Please select the key again.Prevent data loss.</source>
        <translation>私钥的保存路径与加载路径不一致。请重新选择私钥，以防数据丢失。</translation>
    </message>
    <message>
        <source>The certificate storage path is inconsistent with the loading path.Please select the certificate again.Prevent data loss.</source>
        <translation>证书的保存路径与加载路径不一致。请重新选择证书，以防数据丢失。</translation>
    </message>
    <message>
        <source>Select Key File</source>
        <translation>选择私钥文件</translation>
    </message>
    <message>
        <source>Keys (*.der *.pem *.crt *.key)</source>
        <translation>私钥 (*.der *.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>Select Certificate File</source>
        <translation>选择证书文件</translation>
    </message>
    <message>
        <source>Certificates (*.der *.pem *.crt *.key)</source>
        <translation>证书 (*.der *.pem *.crt *.key)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Nothing was read from this file</source>
        <translation>未从此文件读入任何内容</translation>
    </message>
    <message>
        <source>Clear path and content (Delete)</source>
        <translation>清除路径和内容（Delete）</translation>
    </message>
    <message>
        <source>Certificate of %1, valid until %2</source>
        <translation>%1 的证书，有效期至 %2</translation>
    </message>
    <message>
        <source>Private key of %1 bits</source>
        <translation>%1 位私钥</translation>
    </message>
    <message>
        <source>%1 bytes were read</source>
        <translation>已读入 %1 字节</translation>
    </message>
</context>
<context>
    <name>DefinitionForm</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>In milliseconds (ms)</source>
        <translation>单位：毫秒（ms）</translation>
    </message>
    <message>
        <source>Show the password while held (F8)</source>
        <translation>按住显示密码（F8）</translation>
    </message>
    <message>
        <source>Incomplete: it is saved and sent as it stands</source>
        <translation>不完整！保存和发送的就是现有内容</translation>
    </message>
</context>
<context>
    <name>EditProjectDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FigureTable</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>The point; the check shows its curve or hides it</source>
        <translation>点；勾选以显示其曲线</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Data type of the reports</source>
        <translation>上报的数据类型</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>The last value on screen, or why there is none</source>
        <translation>屏幕上的最后一个值，或没有值的原因</translation>
    </message>
    <message>
        <source>Least</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>The least number on screen</source>
        <translation>屏幕上的最小数值</translation>
    </message>
    <message>
        <source>Greatest</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The greatest number on screen</source>
        <translation>屏幕上的最大数值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>The mean over the time on screen, without gaps</source>
        <translation>屏幕上时间段内的平均值，不含中断</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已略过</translation>
    </message>
    <message>
        <source>Values on screen that are no numbers and are not drawn</source>
        <translation>屏幕上不是数值、因而未绘制的值</translation>
    </message>
    <message>
        <source>The value at marker A</source>
        <translation>标记 A 处的值</translation>
    </message>
    <message>
        <source>The value at marker B</source>
        <translation>标记 B 处的值</translation>
    </message>
    <message>
        <source>The value at marker B less that at marker A</source>
        <translation>标记 B 处的值减去标记 A 处的值</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>The check puts the curve on the scale on the right</source>
        <translation>勾选以使曲线使用右侧刻度</translation>
    </message>
    <message>
        <source>Curves and their figures</source>
        <translation>曲线及其数值</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
</context>
<context>
    <name>ImportDataDialog</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LinkLine</name>
    <message>
        <source>The address above is ANOTHER one.</source>
        <translation>上方的地址与此不同！</translation>
    </message>
    <message>
        <source>Nothing was connected: the address was empty.</source>
        <translation>未连接：当时地址为空。</translation>
    </message>
    <message>
        <source>%1 has NOT told its program version since %2.</source>
        <translation>%1 自 %2 起未再告知其程序版本！</translation>
    </message>
    <message>
        <source>%1 has NOT told its program version.</source>
        <translation>%1 未告知其程序版本！</translation>
    </message>
    <message>
        <source>NO link to %1. It told its program version last at %2.</source>
        <translation>与 %1 没有连接！它最后一次告知程序版本：%2。</translation>
    </message>
    <message>
        <source>NO link to %1. It has not told its program version.</source>
        <translation>与 %1 没有连接！它未告知其程序版本。</translation>
    </message>
    <message>
        <source>%1 told its program version last at %2.</source>
        <translation>%1 最后一次告知程序版本：%2。</translation>
    </message>
    <message>
        <source>%1 has not told its program version yet.</source>
        <translation>%1 尚未告知其程序版本。</translation>
    </message>
</context>
<context>
    <name>LiveTools</name>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Trend of the selected rows</source>
        <translation>所选行的趋势</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Record all values of this page</source>
        <translation>记录本页的全部数据</translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>添加到“%1”</translation>
    </message>
    <message>
        <source>Open Recording...</source>
        <translation>打开记录...</translation>
    </message>
</context>
<context>
    <name>LogoWindow</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>恢复布局</translation>
    </message>
    <message>
        <source>Save State</source>
        <translation>保存布局</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>C-E Switching</source>
        <translation>中英文切换</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Load Project</source>
        <translation>加载项目</translation>
    </message>
    <message>
        <source>Apply VS Style</source>
        <translation>应用 VS 样式</translation>
    </message>
    <message>
        <source>Save All Project</source>
        <translation>保存全部项目</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Filter by name or address</source>
        <translation>按名称或地址筛选</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Export Values</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Only not valid</source>
        <translation>仅显示非有效值</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>显示 %1/%2</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Name and Path cannot be empty.</source>
        <translation>名称和路径不能为空。</translation>
    </message>
</context>
<context>
    <name>PLCEditDialog</name>
    <message>
        <source>Edit PLC</source>
        <translation>编辑PLC</translation>
    </message>
    <message>
        <source>PLC Attribute</source>
        <translation>PLC 属性</translation>
    </message>
    <message>
        <source>Parameter List</source>
        <translation>参数列表</translation>
    </message>
    <message>
        <source>Timed Loops</source>
        <translation>定时触发</translation>
    </message>
    <message>
        <source>The PLC &apos;%1&apos; is saved successfully.</source>
        <translation>PLC“%1”保存成功。</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Slot:</source>
        <translation>槽号：</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Binary:</source>
        <translation>二进制：</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>系列：</translation>
    </message>
    <message>
        <source>Station Num:</source>
        <translation>站号：</translation>
    </message>
    <message>
        <source>Byte Order:</source>
        <translation>字节序：</translation>
    </message>
    <message>
        <source>Sum Check:</source>
        <translation>和校验：</translation>
    </message>
    <message>
        <source>Write Bit By Word:</source>
        <translation>按字写位：</translation>
    </message>
    <message>
        <source>Char Reversed:</source>
        <translation>字符反转：</translation>
    </message>
    <message>
        <source>StartAddress0:</source>
        <translation>地址从 0 开始：</translation>
    </message>
    <message>
        <source>Communication Timeout:</source>
        <translation>通信超时：</translation>
    </message>
    <message>
        <source>PLC Information</source>
        <translation>PLC 参数</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Connection Timeout:</source>
        <translation>连接超时：</translation>
    </message>
    <message>
        <source>Keep Alive Time:</source>
        <translation>保活时间：</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation>校验位：</translation>
    </message>
    <message>
        <source>Rts Enable:</source>
        <translation>RTS 使能：</translation>
    </message>
    <message>
        <source>Communication Gap:</source>
        <translation>通信间隔：</translation>
    </message>
    <message>
        <source>Connection Type:</source>
        <translation>连接类型：</translation>
    </message>
    <message>
        <source>Rack:</source>
        <translation>机架号：</translation>
    </message>
    <message>
        <source>LocalTSAP:</source>
        <translation>本地 TSAP：</translation>
    </message>
    <message>
        <source>DestTSAP:</source>
        <translation>目标 TSAP：</translation>
    </message>
    <message>
        <source>Net Num:</source>
        <translation>网络号：</translation>
    </message>
    <message>
        <source>Message waiting time:</source>
        <translation>报文等待时间：</translation>
    </message>
    <message>
        <source>New Agreement:</source>
        <translation>新版协议：</translation>
    </message>
    <message>
        <source>Unit Number:</source>
        <translation>单元号：</translation>
    </message>
    <message>
        <source>DeviceID Num:</source>
        <translation>设备标识号：</translation>
    </message>
    <message>
        <source>PLC Unit Num:</source>
        <translation>PLC 单元号：</translation>
    </message>
    <message>
        <source>Hostomputer Unit Num:</source>
        <translation>上位机单元号：</translation>
    </message>
    <message>
        <source>Router:</source>
        <translation>路由：</translation>
    </message>
    <message>
        <source>Target Node:</source>
        <translation>目标节点：</translation>
    </message>
    <message>
        <source>Source Node:</source>
        <translation>源节点：</translation>
    </message>
    <message>
        <source>Auto Netld:</source>
        <translation>自动 NetId：</translation>
    </message>
    <message>
        <source>TargetNetId:</source>
        <translation>目标 NetId：</translation>
    </message>
    <message>
        <source>SenderNetId:</source>
        <translation>发送方 NetId：</translation>
    </message>
    <message>
        <source>Tag Cache:</source>
        <translation>标签缓存：</translation>
    </message>
    <message>
        <source>PLC Name:</source>
        <translation>PLC 名称：</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Network Layer Information</source>
        <translation>网络参数</translation>
    </message>
    <message>
        <source>Serial Port Information</source>
        <translation>串口参数</translation>
    </message>
    <message>
        <source>Trigger Conditions:</source>
        <translation>触发条件：</translation>
    </message>
</context>
<context>
    <name>PLCInputDialog</name>
    <message>
        <source>Add PLC</source>
        <translation>添加PLC</translation>
    </message>
    <message>
        <source>PLC Name:</source>
        <translation>PLC 名称：</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>Only positive integers and floating-point numbers are allowed.</source>
        <translation>只允许正整数和小数。</translation>
    </message>
    <message>
        <source>The spatial index value type can only be filled with numbers.</source>
        <translation>命名空间索引只能填写数字。</translation>
    </message>
    <message>
        <source>Length must be a positive integer.</source>
        <translation>长度必须为正整数。</translation>
    </message>
    <message>
        <source>Length must be a positive integer between 1 and 10.</source>
        <translation>长度必须为 1 到 10 之间的正整数。</translation>
    </message>
    <message>
        <source>Invalid input in row %1: only numbers, operators (+, -, *, /) and &apos;X&apos; are allowed.</source>
        <translation>第 %1 行输入无效：只允许数字、运算符（+、-、*、/）和“X”。</translation>
    </message>
    <message>
        <source>Invalid input in row %1: only integers and floating-point numbers are allowed.</source>
        <translation>第 %1 行输入无效：只允许整数和小数。</translation>
    </message>
    <message>
        <source>The name cannot contain a comma. Please use a different name.</source>
        <translation>名称不能包含逗号，请使用其他名称。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The address in the CSV row does not match the expected format.</source>
        <translation>CSV 行中的地址格式不正确。</translation>
    </message>
    <message>
        <source>The length of the numbers in the CSV row does not match the expected format.</source>
        <translation>CSV 行中的长度格式不正确。</translation>
    </message>
    <message>
        <source>The magnitude of the change in the CSV row does not match the expected format.</source>
        <translation>CSV 行中的变化幅度格式不正确。</translation>
    </message>
    <message>
        <source>The collection formula in the CSV row does not match the expected format.</source>
        <translation>CSV 行中的采集公式格式不正确。</translation>
    </message>
    <message>
        <source>The write formula in the CSV row does not match the expected format.</source>
        <translation>CSV 行中的写入公式格式不正确。</translation>
    </message>
    <message>
        <source>CSV file has incorrect column count, unable to import</source>
        <translation>CSV 文件列数不正确，无法导入。</translation>
    </message>
    <message>
        <source>CSV header does not match expected format.</source>
        <translation>CSV 表头格式不正确。</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>打开 CSV 文件</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to open file for reading.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The multiple-choice content in the CSV row does not match the expected format. Set as default value</source>
        <translation>CSV 行中的选项内容格式不正确，已设为默认值。</translation>
    </message>
    <message>
        <source>Unable to open file for writing.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>删除全部</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>删除当前行</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>定时上报</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>变化上报</translation>
    </message>
    <message>
        <source>Change amplitude</source>
        <translation>变化幅度上报</translation>
    </message>
    <message>
        <source>GUID Node</source>
        <translation>GUID 节点</translation>
    </message>
    <message>
        <source>Numerical Node</source>
        <translation>数值节点</translation>
    </message>
    <message>
        <source>String Node</source>
        <translation>字符串节点</translation>
    </message>
    <message>
        <source>Invalid input in row %1: only letters, digits, underscores, dots, colons, and brackets are allowed.</source>
        <translation>第 %1 行输入无效：只允许不含空格的 ASCII 字符。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Reporting Method</source>
        <translation>上报方式</translation>
    </message>
    <message>
        <source>Change Amplitude</source>
        <translation>变化幅度</translation>
    </message>
    <message>
        <source>Collection Formula</source>
        <translation>采集公式</translation>
    </message>
    <message>
        <source>Write Formula</source>
        <translation>写入公式</translation>
    </message>
    <message>
        <source>Deleat</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Data Content</source>
        <translation>数据内容</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC 校验</translation>
    </message>
    <message>
        <source>Spatial Index</source>
        <translation>命名空间索引</translation>
    </message>
    <message>
        <source>Node Type</source>
        <translation>节点类型</translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists. Please use a different name.</source>
        <translation>第 %1 行的名称与其他行重复，请使用其他名称。</translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists in this tab. Please use a different name.</source>
        <translation>本标签页第 %1 行的名称与其他行重复，请使用其他名称。</translation>
    </message>
    <message>
        <source>Save CSV file</source>
        <translation>保存 CSV 文件</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid input in row %1: only letters, digits, underscores, and dots are allowed.</source>
        <translation>第 %1 行输入无效：只允许不含空格的 ASCII 字符。</translation>
    </message>
    <message>
        <source>Loading parameters...</source>
        <translation>正在加载参数...</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>文件第 %1 行</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not in the list</source>
        <translation>%1“%2”不在列表中</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not allowed</source>
        <translation>%1“%2”不符合要求</translation>
    </message>
    <message>
        <source>too few columns</source>
        <translation>列数不足</translation>
    </message>
    <message>
        <source>not the header of this table, %1</source>
        <translation>不是此表的表头，应为 %1</translation>
    </message>
    <message>
        <source>characters that cannot be read: save the file as &quot;CSV UTF-8&quot;</source>
        <translation>有无法识别的字符，请将文件另存为“CSV UTF-8”格式</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;</source>
        <translation>%1，“%2”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Rows imported from %1: %2</source>
        <translation>从 %1 导入的行数：%2</translation>
    </message>
    <message>
        <source>Rows pasted: %1</source>
        <translation>粘贴的行数：%1</translation>
    </message>
    <message>
        <source>Rows exported to %1: %2</source>
        <translation>导出到 %1 的行数：%2</translation>
    </message>
    <message>
        <source>%1 could not be written as a whole</source>
        <translation>%1 未能完整写入</translation>
    </message>
    <message>
        <source>%1; with faults: %2</source>
        <translation>%1；有问题的行数：%2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 行</translation>
    </message>
    <message>
        <source>Delete the current row: none is current, click the number of one first</source>
        <translation>删除当前行：没有当前行，请先单击行号</translation>
    </message>
    <message>
        <source>Delete the current row: row %1, name &quot;%2&quot;</source>
        <translation>删除当前行：第 %1 行，名称“%2”</translation>
    </message>
    <message>
        <source>Delete the current row: row %1, name &quot;%2&quot;, address &quot;%3&quot;</source>
        <translation>删除当前行：第 %1 行，名称“%2”，地址“%3”</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>The clipboard holds too much to be pasted</source>
        <translation>剪贴板内容过大，无法粘贴</translation>
    </message>
    <message>
        <source>The clipboard holds no rows</source>
        <translation>剪贴板中没有可粘贴的行</translation>
    </message>
</context>
<context>
    <name>PointForm</name>
    <message>
        <source>The data with device name &apos;% 2&apos; and variable name &apos;% 1&apos; already exists.</source>
        <translation>已存在设备名称和变量名称相同的数据点。</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>快捷菜单</translation>
    </message>
    <message>
        <source>Import Data Points</source>
        <translation>导入数据点</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Main window pointer is not set.</source>
        <translation>找不到主窗口。</translation>
    </message>
</context>
<context>
    <name>PointPicker</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Points</source>
        <translation>添加点</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>按名称筛选</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProjectCheck</name>
    <message>
        <source>The name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>The Modbus mode</source>
        <translation>Modbus 模式</translation>
    </message>
    <message>
        <source>The IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>The port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>The serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>The baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>The number of data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>The number of stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>The parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>The RTS setting</source>
        <translation>RTS 设置</translation>
    </message>
    <message>
        <source>The series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>The station number</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>The byte order</source>
        <translation>字节序</translation>
    </message>
    <message>
        <source>The slave address</source>
        <translation>电表地址</translation>
    </message>
    <message>
        <source>The protocol version</source>
        <translation>协议版本</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>The type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>The permission</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>The SSL setting</source>
        <translation>SSL 设置</translation>
    </message>
    <message>
        <source>The authentication</source>
        <translation>认证方式</translation>
    </message>
    <message>
        <source>The DHCP setting of the WAN page</source>
        <translation>WAN 页的 DHCP 设置</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1为空。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of objects.</source>
        <translation>“%1”不是对象列表。</translation>
    </message>
    <message>
        <source>%1 is not a text.</source>
        <translation>%1不是文本。</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, which no list has.</source>
        <translation>%1为“%2”，任何列表中都没有此值。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>rows %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>The item is not one of this protocol version.</source>
        <translation>此协议版本没有该数据项。</translation>
    </message>
    <message>
        <source>Tab %1: </source>
        <translation>标签页 %1：</translation>
    </message>
    <message>
        <source>Tab %1 (%2): </source>
        <translation>标签页 %1（%2）：</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (tab %2 row %3, tab %4 row %5)</source>
        <translation>“%1”（标签页 %2 第 %3 行，标签页 %4 第 %5 行）</translation>
    </message>
    <message>
        <source>Points of one name share a row of the Box&apos;s reports: %1.</source>
        <translation>同名的点在 Box 的上报中共用一行：%1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1：%2：%3</translation>
    </message>
    <message>
        <source>%1 expired on %2.</source>
        <translation>%1已于 %2 过期。</translation>
    </message>
    <message>
        <source>%1 is not valid before %2.</source>
        <translation>%1自 %2 起才有效。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取%1。</translation>
    </message>
    <message>
        <source>SSL is on, and %1 is missing.</source>
        <translation>已启用 SSL，但缺少%1。</translation>
    </message>
    <message>
        <source>the server key</source>
        <translation>Server 私钥</translation>
    </message>
    <message>
        <source>The server key does not fit the server certificate.</source>
        <translation>Server 私钥与 Server 证书不匹配。</translation>
    </message>
    <message>
        <source>The server key cannot be read; perhaps its password is another one.</source>
        <translation>无法读取 Server 私钥，密码可能不对。</translation>
    </message>
    <message>
        <source>the client certificate %1</source>
        <translation>客户端证书 %1</translation>
    </message>
    <message>
        <source>The client certificate %1</source>
        <translation>客户端证书 %1</translation>
    </message>
    <message>
        <source>Clients have to show a certificate, and none is given.</source>
        <translation>要求客户端出示证书，但没有给出任何证书。</translation>
    </message>
    <message>
        <source>the root certificate</source>
        <translation>根证书</translation>
    </message>
    <message>
        <source>The root certificate</source>
        <translation>根证书</translation>
    </message>
    <message>
        <source>the server certificate</source>
        <translation>Server 证书</translation>
    </message>
    <message>
        <source>The server certificate</source>
        <translation>Server 证书</translation>
    </message>
    <message>
        <source>Clients have to give a password, and it is empty.</source>
        <translation>要求客户端提供密码，但密码为空。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the same IP address and port, %2.</source>
        <translation>“%1”的 IP 地址和端口与此相同：%2。</translation>
    </message>
    <message>
        <source>%1: %2, not %3</source>
        <translation>%1：%2，而不是 %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses %2 with other settings (%3).</source>
        <translation>“%1”以不同的设置使用 %2（%3）。</translation>
    </message>
    <message>
        <source>tab %1 of &apos;%2&apos;</source>
        <translation>“%2”的标签页 %1</translation>
    </message>
    <message>
        <source>the same device as %1, on the same line.</source>
        <translation>与%1是同一线路上的同一设备。</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>Failed to bind to IP address: %1</source>
        <translation>无法绑定 IP 地址：%1</translation>
    </message>
    <message>
        <source>Connection status: connecting..</source>
        <translation>连接状态：正在连接</translation>
    </message>
    <message>
        <source>Connection status: Waiting for connection.</source>
        <translation>连接状态：等待连接</translation>
    </message>
    <message>
        <source>Connection status: Reconnecting...</source>
        <translation>连接状态：正在重新连接</translation>
    </message>
    <message>
        <source>Connection status: Disconnected</source>
        <translation>连接状态：已断开</translation>
    </message>
    <message>
        <source>Connection status: Not connected to server.</source>
        <translation>连接状态：未连接到 Box</translation>
    </message>
    <message>
        <source>Not connected to server.</source>
        <translation>未连接到 Box。</translation>
    </message>
    <message>
        <source>Connection status: Not connected</source>
        <translation>连接状态：未连接</translation>
    </message>
    <message>
        <source>Connection status: Connected</source>
        <translation>连接状态：已连接</translation>
    </message>
    <message>
        <source>Write LAN Allocation</source>
        <translation>写入 LAN 配置</translation>
    </message>
    <message>
        <source>LAN allocation write successful.</source>
        <translation>LAN 配置写入成功。</translation>
    </message>
    <message>
        <source>LAN allocation write failed. Error code: </source>
        <translation>LAN 配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write WAN Allocation</source>
        <translation>写入 WAN 配置</translation>
    </message>
    <message>
        <source>WAN allocation write successful.</source>
        <translation>WAN 配置写入成功。</translation>
    </message>
    <message>
        <source>WAN allocation write failed. Error code: </source>
        <translation>WAN 配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write WIFI Allocation</source>
        <translation>写入 WiFi 配置</translation>
    </message>
    <message>
        <source>WIFI allocation write successful.</source>
        <translation>WiFi 配置写入成功。</translation>
    </message>
    <message>
        <source>WIFI allocation write failed. Error code: </source>
        <translation>WiFi 配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write LTE Allocation</source>
        <translation>写入 LTE 配置</translation>
    </message>
    <message>
        <source>LTE allocation write successful.</source>
        <translation>LTE 配置写入成功。</translation>
    </message>
    <message>
        <source>LTE allocation write failed. Error code: </source>
        <translation>LTE 配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write NTP Allocation</source>
        <translation>写入 NTP 配置</translation>
    </message>
    <message>
        <source>NTP allocation write successful.</source>
        <translation>NTP 配置写入成功。</translation>
    </message>
    <message>
        <source>NTP allocation write failed. Error code: </source>
        <translation>NTP 配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write time Allocation</source>
        <translation>写入时间配置</translation>
    </message>
    <message>
        <source>time allocation write successful.</source>
        <translation>时间配置写入成功。</translation>
    </message>
    <message>
        <source>time allocation write failed. Error code: </source>
        <translation>时间配置写入失败，错误码：</translation>
    </message>
    <message>
        <source>Write Restart Allocation</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Restart allocation write successful.</source>
        <translation>重启命令下发成功。</translation>
    </message>
    <message>
        <source>Restart allocation write failed. Error code: </source>
        <translation>重启命令下发失败，错误码：</translation>
    </message>
</context>
<context>
    <name>PushOutcome</name>
    <message>
        <source>this computer does not have the chosen host address</source>
        <translation>所选的本机地址已不在这台计算机上</translation>
    </message>
    <message>
        <source>no connection to the Box</source>
        <translation>无法连接 Box</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the connection broke before all was sent</source>
        <translation>发送完成之前连接中断</translation>
    </message>
    <message>
        <source>the Box gave no verdict in time, so nobody knows what it has</source>
        <translation>Box 没有及时给出结论，Box 上是什么不得而知</translation>
    </message>
    <message>
        <source>the Box gave no whole verdict, so nobody knows what it has</source>
        <translation>Box 给出的结论不完整，Box 上是什么不得而知</translation>
    </message>
    <message>
        <source>the Box gave the verdict on something else</source>
        <translation>Box 给出的是其他内容的结论</translation>
    </message>
    <message>
        <source>the Box says that the checksum is wrong</source>
        <translation>Box 报告校验和错误</translation>
    </message>
    <message>
        <source>%1: pushing &apos;%2&apos; to %3...</source>
        <translation>%1：正在把“%2”下发到 %3...</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is on %3. The verdict of the Box: checksum successful.</source>
        <translation>%1：“%2”已在 %3 上。Box 的结论：校验成功。</translation>
    </message>
    <message>
        <source>%1: FAILED: &apos;%2&apos; to %3: %4.</source>
        <translation>%1：失败：“%2”下发到 %3：%4。</translation>
    </message>
    <message>
        <source>%1: all of &apos;%2&apos; was sent to %3, whose verdict is still to come...</source>
        <translation>%1：“%2”已全部发送到 %3，正在等待 Box 的结论…</translation>
    </message>
</context>
<context>
    <name>PushPreview</name>
    <message>
        <source>What the Box can&apos;t do, or hardly as it was meant</source>
        <translation>Box 做不到或很可能不如所愿的事项</translation>
    </message>
    <message>
        <source>Update project pushes nothing: no node is selected in the tree.</source>
        <translation>“更新项目”不会下发任何内容：树中没有选中节点。</translation>
    </message>
    <message>
        <source>Update project would push &apos;%1&apos;, but the address above is empty.</source>
        <translation>“更新项目”将下发“%1”，但上方的地址为空。</translation>
    </message>
    <message>
        <source>Update project pushes &apos;%1&apos; to %2.</source>
        <translation>“更新项目”将把“%1”下发到 %2。</translation>
    </message>
    <message>
        <source>1 remark on this project</source>
        <translation>此项目有 1 条提示</translation>
    </message>
    <message>
        <source>%1 remarks on this project</source>
        <translation>此项目有 %1 条提示</translation>
    </message>
    <message>
        <source>Update project pushes &apos;%1&apos; to %2. The Box of this form is in ANOTHER project, &apos;%3&apos;.</source>
        <translation>“更新项目”将把“%1”下发到 %2。本表单的 Box 属于另一个项目“%3”！</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>%1 does not answer.</source>
        <translation>%1 没有响应。</translation>
    </message>
    <message>
        <source>%1 Samples that were not written: %2.</source>
        <translation>%1 未写入的样本：%2。</translation>
    </message>
    <message>
        <source>%1 already has later samples of the same points: no others are put among them.</source>
        <translation>%1 中已有相同点的更晚样本：不会在其间插入其他样本。</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>Recording %1</source>
        <translation>正在记录 %1</translation>
    </message>
    <message>
        <source>what is under way is being written</source>
        <translation>正在写入剩余样本</translation>
    </message>
    <message>
        <source>nothing is being written: %1</source>
        <translation>目前无法写入：%1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>samples: %1</source>
        <translation>样本：%1</translation>
    </message>
    <message>
        <source>dropped: %1</source>
        <translation>丢弃：%1</translation>
    </message>
</context>
<context>
    <name>RecordingDatabase</name>
    <message>
        <source>Qt&apos;s driver for SQLite is not installed.</source>
        <translation>未安装 SQLite 的 Qt 驱动程序。</translation>
    </message>
    <message>
        <source>Qt&apos;s driver for PostgreSQL is not installed.</source>
        <translation>未安装 PostgreSQL 的 Qt 驱动程序。</translation>
    </message>
    <message>
        <source>%1 is no recording.</source>
        <translation>%1 不是记录。</translation>
    </message>
    <message>
        <source>%1 is a recording of a newer version of this program.</source>
        <translation>%1 是由本程序的较新版本生成的记录。</translation>
    </message>
    <message>
        <source>%1 is damaged or cut off.</source>
        <translation>%1 已损坏或不完整。</translation>
    </message>
    <message>
        <source>%1 is locked by another program.</source>
        <translation>%1 被其他程序锁定。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the disk is full.</source>
        <translation>无法写入 %1：磁盘已满。</translation>
    </message>
    <message>
        <source>%1 was left open by a program that was killed. Copy it, with the file &quot;-journal&quot; beside it, to where you may write.</source>
        <translation>%1 由被强制终止的程序遗留。请将其与旁边的“-journal”文件一起复制到可写入的位置。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read or written.</source>
        <translation>无法读取或写入 %1。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be opened: there is no such folder.</source>
        <translation>无法打开 %1：文件夹不存在。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read: no permission.</source>
        <translation>无法读取 %1：没有权限。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: no permission.</source>
        <translation>无法写入 %1：没有权限。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: no permission for its folder.</source>
        <translation>无法写入 %1：没有其所在文件夹的权限。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be opened.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>%1 has been removed or renamed.</source>
        <translation>%1 已被删除或重命名。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written: the server is out of space.</source>
        <translation>无法写入 %1：服务器空间不足。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be reached.</source>
        <translation>无法连接 %1。</translation>
    </message>
</context>
<context>
    <name>RecordingDialog</name>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Open Recording</source>
        <translation>打开记录</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>SQLite file</source>
        <translation>SQLite 文件</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>What the file already holds stays, and the recording is added</source>
        <translation>文件中已有的内容保留，新的记录追加到其中</translation>
    </message>
    <message>
        <source>Show the password while held (F8)</source>
        <translation>按住显示密码（F8）</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Recordings (*.sqlite)</source>
        <translation>记录 (*.sqlite)</translation>
    </message>
    <message>
        <source>The name of the file is missing.</source>
        <translation>缺少文件名。</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是文件夹。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 is no recording.</source>
        <translation>文件 %1 不是记录。</translation>
    </message>
    <message>
        <source>The file %1 and its folder cannot be written to.</source>
        <translation>文件 %1 或其所在文件夹不可写。</translation>
    </message>
    <message>
        <source>The address begins with postgresql://.</source>
        <translation>地址须以 postgresql:// 开头。</translation>
    </message>
    <message>
        <source>Recordings need a driver of Qt SQL, for SQLite or PostgreSQL; there is none.</source>
        <translation>记录需要 Qt SQL 的 SQLite 或 PostgreSQL 驱动，但均未安装。</translation>
    </message>
</context>
<context>
    <name>RecordingOpener</name>
    <message>
        <source>Opening %1</source>
        <translation>正在打开 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Recording</source>
        <translation>打开记录</translation>
    </message>
    <message>
        <source>The recording holds no points.</source>
        <translation>该记录中没有任何点。</translation>
    </message>
</context>
<context>
    <name>RecordingTarget</name>
    <message>
        <source>An address has the form postgresql://user:password@host:port/database.</source>
        <translation>地址的格式为 postgresql://user:password@host:port/database。</translation>
    </message>
    <message>
        <source>The password belongs before the host: postgresql://user:password@host/database.</source>
        <translation>密码应写在主机之前：postgresql://user:password@host/database。</translation>
    </message>
    <message>
        <source>Name a file, or the address of a PostgreSQL database.</source>
        <translation>请指定文件，或 PostgreSQL 数据库的地址。</translation>
    </message>
    <message>
        <source>%1 is neither a file nor the address of a PostgreSQL database.</source>
        <translation>%1 既不是文件，也不是 PostgreSQL 数据库的地址。</translation>
    </message>
</context>
<context>
    <name>Recordings</name>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
</context>
<context>
    <name>RemarksDialog</name>
    <message>
        <source>Remarks on &apos;%1&apos;</source>
        <translation>“%1”的提示</translation>
    </message>
    <message>
        <source>There is no remark on this project.</source>
        <translation>此项目没有提示。</translation>
    </message>
    <message>
        <source>A click on a remark selects in the tree what it is about.</source>
        <translation>单击一条提示，即在树中选中它所指的节点。</translation>
    </message>
</context>
<context>
    <name>RequestLine</name>
    <message>
        <source>%1: read from %2.</source>
        <translation>%1：已从 %2 读取。</translation>
    </message>
    <message>
        <source>%1: written to %2.</source>
        <translation>%1：已写入 %2。</translation>
    </message>
    <message>
        <source>%1: %2 restarts.</source>
        <translation>%1：%2 正在重启。</translation>
    </message>
    <message>
        <source>Nothing on this page has been read from the Box.</source>
        <translation>本页内容尚未从 Box 读取。</translation>
    </message>
    <message>
        <source>%1: FAILED: %2 refused, error code %3.</source>
        <translation>%1：失败：%2 拒绝，错误码 %3。</translation>
    </message>
    <message>
        <source>%1: reading from %2, no answer yet.</source>
        <translation>%1：正在从 %2 读取，尚无应答。</translation>
    </message>
    <message>
        <source>%1: writing to %2, no answer yet.</source>
        <translation>%1：正在写入 %2，尚无应答。</translation>
    </message>
    <message>
        <source>%1: asking %2 to restart, no answer yet.</source>
        <translation>%1：正在请求 %2 重启，尚无应答。</translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it.</source>
        <translation>%1：无应答！与 %2 的连接在应答之前已结束。</translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it. Nobody knows whether %2 was written to.</source>
        <translation>%1：无应答！与 %2 的连接在应答之前已结束，无从得知是否已写入 %2。</translation>
    </message>
    <message>
        <source>%1: NO ANSWER: the link to %2 ended before it. Nobody knows whether %2 restarts.</source>
        <translation>%1：无应答！与 %2 的连接在应答之前已结束，无从得知 %2 是否重启。</translation>
    </message>
    <message>
        <source>%1: FAILED: nothing was sent, there is no link to %2.</source>
        <translation>%1：失败：未发送，与 %2 没有连接。</translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds.</source>
        <translation>%1：%2 十秒内无应答！</translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds. Nobody knows whether all was written to %2.</source>
        <translation>%1：%2 十秒内无应答，无从得知是否已全部写入 %2！</translation>
    </message>
    <message>
        <source>%1: NO ANSWER from %2 within ten seconds. Nobody knows whether %2 restarts.</source>
        <translation>%1：%2 十秒内无应答，无从得知 %2 是否重启！</translation>
    </message>
</context>
<context>
    <name>RowClipboard</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>ServerAliMQTTEditDialog</name>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server AliMQTT &apos;%1&apos; is saved successfully.</source>
        <translation>阿里云 MQTT Server“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>ServerEditDialog</name>
    <message>
        <source>Payload Format:</source>
        <translation>负载格式：</translation>
    </message>
    <message>
        <source>Tarnwick MQTT</source>
        <translation>Tarnwick MQTT 格式</translation>
    </message>
    <message>
        <source>Custom formatting</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Report Topic:</source>
        <translation>上报主题：</translation>
    </message>
    <message>
        <source>Report JS:</source>
        <translation>上报脚本：</translation>
    </message>
    <message>
        <source>Write Topic:</source>
        <translation>下发主题：</translation>
    </message>
    <message>
        <source>Write JS:</source>
        <translation>下发脚本：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server MQTT &apos;%1&apos; is saved successfully.</source>
        <translation>Server MQTT“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>ServerFields</name>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Product Key:</source>
        <translation>产品标识：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device Secret:</source>
        <translation>设备密钥：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>客户端 ID：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>qos:</source>
        <translation>QoS：</translation>
    </message>
    <message>
        <source>AliMQTT</source>
        <translation>阿里云 MQTT</translation>
    </message>
    <message>
        <source>OneNetMQTT</source>
        <translation>中国移动 OneNET MQTT</translation>
    </message>
    <message>
        <source>HuaWeiMQTT</source>
        <translation>华为云 MQTT</translation>
    </message>
</context>
<context>
    <name>ServerHJ212EditDialog</name>
    <message>
        <source>Surface water quality testing</source>
        <translation>地表水质量监测</translation>
    </message>
    <message>
        <source>Air quality testing</source>
        <translation>空气质量监测</translation>
    </message>
    <message>
        <source>Acoustic environment quality testing</source>
        <translation>声环境质量监测</translation>
    </message>
    <message>
        <source>Groundwater quality testing</source>
        <translation>地下水质量监测</translation>
    </message>
    <message>
        <source>Soil quality testing</source>
        <translation>土壤质量监测</translation>
    </message>
    <message>
        <source>Sea water quality testing</source>
        <translation>海水质量监测</translation>
    </message>
    <message>
        <source>Volatile organic compound detection</source>
        <translation>挥发性有机物监测</translation>
    </message>
    <message>
        <source>Air pollution sources</source>
        <translation>大气环境污染源</translation>
    </message>
    <message>
        <source>Surface water pollution sources</source>
        <translation>地表水体环境污染源</translation>
    </message>
    <message>
        <source>Groundwater environmental pollution sources</source>
        <translation>地下水体环境污染源</translation>
    </message>
    <message>
        <source>Marine environmental pollution sources</source>
        <translation>海洋环境污染源</translation>
    </message>
    <message>
        <source>Soil environmental pollution sources</source>
        <translation>土壤环境污染源</translation>
    </message>
    <message>
        <source>Sources of acoustic environmental pollution</source>
        <translation>声环境污染源</translation>
    </message>
    <message>
        <source>Vibration environmental pollution sources</source>
        <translation>振动环境污染源</translation>
    </message>
    <message>
        <source>Radioactive environmental pollution source</source>
        <translation>放射性环境污染源</translation>
    </message>
    <message>
        <source>Construction site dust pollution source</source>
        <translation>工地扬尘污染源</translation>
    </message>
    <message>
        <source>Electromagnetic environmental pollution sources</source>
        <translation>电磁环境污染源</translation>
    </message>
    <message>
        <source>Monitoring of flue gas emission process</source>
        <translation>烟气排放过程监控</translation>
    </message>
    <message>
        <source>Monitoring of sewage discharge process</source>
        <translation>污水排放过程监控</translation>
    </message>
    <message>
        <source>system interaction</source>
        <translation>系统交互</translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>客户端 ID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>System Code:</source>
        <translation>系统编码：</translation>
    </message>
    <message>
        <source>Command Code:</source>
        <translation>命令编码：</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>The Server HJ212 &apos;%1&apos; is saved successfully.</source>
        <translation>Server HJ212“%1”保存成功。</translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation>PLC 名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Factor Code</source>
        <translation>因子编码</translation>
    </message>
</context>
<context>
    <name>ServerHuaWeiMQTTEditDialog</name>
    <message>
        <source>Service ID:</source>
        <translation>Service ID：</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server HuaWeiMQTT &apos;%1&apos; is saved successfully.</source>
        <translation>华为云 MQTT Server“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>ServerInputDialog</name>
    <message>
        <source>Add Server</source>
        <translation>添加Server</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Local port number:</source>
        <translation>本地端口号：</translation>
    </message>
    <message>
        <source>ModbusTCP slave</source>
        <translation>ModbusTCP 从站</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A ModbusTCP(Slave) file already exists. You cannot create another one.</source>
        <translation>已存在 ModbusTCP(Slave)，不能重复创建。</translation>
    </message>
</context>
<context>
    <name>ServerModbusTCPEditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server ModbusTCP(Slave) &apos;%1&apos; is saved successfully.</source>
        <translation>Server ModbusTCP(Slave)“%1”保存成功。</translation>
    </message>
    <message>
        <source>Holding Register</source>
        <translation>保持寄存器</translation>
    </message>
    <message>
        <source>Input Register</source>
        <translation>输入寄存器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Address conflict detected. Please resolve the conflict.</source>
        <translation>检测到地址冲突，请修改地址。</translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation>PLC 名称</translation>
    </message>
    <message>
        <source>Variable Name</source>
        <translation>变量名称</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Modbus Address</source>
        <translation>Modbus 地址</translation>
    </message>
    <message>
        <source>Address length</source>
        <translation>地址长度</translation>
    </message>
</context>
<context>
    <name>ServerOPCUAEditDialog</name>
    <message>
        <source>Anonymous:</source>
        <translation>匿名登录：</translation>
    </message>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation>Server OpcUa“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>ServerOneNetMQTTEditDialog</name>
    <message>
        <source>Edit Server</source>
        <translation>编辑Server</translation>
    </message>
    <message>
        <source>The Server OneNetMQTT &apos;%1&apos; is saved successfully.</source>
        <translation>中国移动 OneNET MQTT Server“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>ServerSL651EditDialog</name>
    <message>
        <source>precipitation</source>
        <translation>降水</translation>
    </message>
    <message>
        <source>river course</source>
        <translation>河道</translation>
    </message>
    <message>
        <source>Reservoir (Lake)</source>
        <translation>水库（湖泊）</translation>
    </message>
    <message>
        <source>gate dam</source>
        <translation>闸坝</translation>
    </message>
    <message>
        <source>pump station</source>
        <translation>泵站</translation>
    </message>
    <message>
        <source>tide</source>
        <translation>潮汐</translation>
    </message>
    <message>
        <source>soil moisture content</source>
        <translation>墒情</translation>
    </message>
    <message>
        <source>groundwater</source>
        <translation>地下水</translation>
    </message>
    <message>
        <source>water quality</source>
        <translation>水质</translation>
    </message>
    <message>
        <source>Water intake</source>
        <translation>取水口</translation>
    </message>
    <message>
        <source>Drain</source>
        <translation>排水口</translation>
    </message>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>centralStationAddress:</source>
        <translation>中心站地址：</translation>
    </message>
    <message>
        <source>remoteStationAddress:</source>
        <translation>遥测站地址：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>remoteStationType:</source>
        <translation>遥测站类型：</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>The Server SL651 &apos;%1&apos; is saved successfully.</source>
        <translation>Server SL651“%1”保存成功。</translation>
    </message>
    <message>
        <source>PLC Name</source>
        <translation>PLC 名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>要素编码</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>输入错误</translation>
    </message>
    <message>
        <source>Please enter a valid address between 1 and 255.</source>
        <translation>请输入 1 到 255 之间的有效地址。</translation>
    </message>
    <message>
        <source>Observation time guide symbol</source>
        <translation>观测时间引导符</translation>
    </message>
    <message>
        <source>Station code guide symbol</source>
        <translation>测站编码引导符</translation>
    </message>
    <message>
        <source>sectional area</source>
        <translation>断面面积</translation>
    </message>
    <message>
        <source>Instantaneous temperature</source>
        <translation>瞬时气温</translation>
    </message>
    <message>
        <source>Instantaneous water temperature</source>
        <translation>瞬时水温</translation>
    </message>
    <message>
        <source>Time step code</source>
        <translation>时间步长码</translation>
    </message>
    <message>
        <source>Daily evaporation</source>
        <translation>日蒸发量</translation>
    </message>
    <message>
        <source>Current evaporation</source>
        <translation>当前蒸发</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <source>Opening height of dam and reservoir gates</source>
        <translation>闸坝、水库闸门开启高度</translation>
    </message>
    <message>
        <source>Number of water conveyance equipment and gate (group)</source>
        <translation>输水设备、闸门（组）编号</translation>
    </message>
    <message>
        <source>Type of water conveyance equipment</source>
        <translation>输水设备类别</translation>
    </message>
    <message>
        <source>Number of opening holes for reservoir and dam gates</source>
        <translation>水库、闸坝闸门开启孔数</translation>
    </message>
    <message>
        <source>ground temperature</source>
        <translation>地温</translation>
    </message>
    <message>
        <source>Instantaneous burial depth of groundwater</source>
        <translation>地下水瞬时埋深</translation>
    </message>
    <message>
        <source>Wave Height</source>
        <translation>波浪高度</translation>
    </message>
    <message>
        <source>Soil moisture content at 10 centimeters</source>
        <translation>10厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 20 centimeters</source>
        <translation>20厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 30 centimeters</source>
        <translation>30厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 40 centimeters</source>
        <translation>40厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 50 centimeters</source>
        <translation>50厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 60 centimeters</source>
        <translation>60厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 80 centimeters</source>
        <translation>80厘米处土壤含水量</translation>
    </message>
    <message>
        <source>Soil moisture content at 100 centimeters</source>
        <translation>100厘米处土壤含水量</translation>
    </message>
    <message>
        <source>humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Number of startup units</source>
        <translation>开机台数</translation>
    </message>
    <message>
        <source>Precipitation during the 1-hour period</source>
        <translation>1小时时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during the 2-hour period</source>
        <translation>2小时时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during the 3-hour period</source>
        <translation>3小时时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during the 6-hour period</source>
        <translation>6小时时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during the 12-hour period</source>
        <translation>12小时时段降水量</translation>
    </message>
    <message>
        <source>daily precipitation</source>
        <translation>日降水量</translation>
    </message>
    <message>
        <source>Current precipitation</source>
        <translation>当前降水量</translation>
    </message>
    <message>
        <source>Precipitation during a 1-minute period</source>
        <translation>1分钟时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during a 5-minute period</source>
        <translation>5分钟时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during a 10-minute period</source>
        <translation>10分钟时段降水量</translation>
    </message>
    <message>
        <source>Precipitation during a 30-minute period</source>
        <translation>30分钟时段降水量</translation>
    </message>
    <message>
        <source>Rainstorm</source>
        <translation>暴雨量</translation>
    </message>
    <message>
        <source>Accumulated precipitation value</source>
        <translation>降水量累计值</translation>
    </message>
    <message>
        <source>Instantaneous flow rate, pumping flow rate</source>
        <translation>瞬时流量、抽水流量</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 1</source>
        <translation>取（排）水口流量1</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 2</source>
        <translation>取（排）水口流量2</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 3</source>
        <translation>取（排）水口流量3</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 4</source>
        <translation>取（排）水口流量4</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 5</source>
        <translation>取（排）水口流量5</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 6</source>
        <translation>取（排）水口流量6</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 7</source>
        <translation>取（排）水口流量7</translation>
    </message>
    <message>
        <source>Inlet (outlet) flow rate 8</source>
        <translation>取（排）水口流量8</translation>
    </message>
    <message>
        <source>Total outbound flow and total gate flow</source>
        <translation>总出库流量、过闸总流量</translation>
    </message>
    <message>
        <source>Flow rate of water conveyance equipment and flow rate through gates (groups)</source>
        <translation>输水设备流量、过闸（组）流量</translation>
    </message>
    <message>
        <source>sediment load</source>
        <translation>输沙量</translation>
    </message>
    <message>
        <source>wind direction</source>
        <translation>风向</translation>
    </message>
    <message>
        <source>Wind power (level)</source>
        <translation>风力（级）</translation>
    </message>
    <message>
        <source>wind speed</source>
        <translation>风速</translation>
    </message>
    <message>
        <source>Cross-Section Mean Velocity</source>
        <translation>断面平均流速</translation>
    </message>
    <message>
        <source>Current instantaneous flow velocity</source>
        <translation>当前瞬时流速</translation>
    </message>
    <message>
        <source>supply voltage</source>
        <translation>电源电压</translation>
    </message>
    <message>
        <source>Instantaneous river water level and lake level</source>
        <translation>瞬时河道水位、潮位</translation>
    </message>
    <message>
        <source>Reservoir (gate, station) groundwater level</source>
        <translation>库（闸、站）下水位</translation>
    </message>
    <message>
        <source>Water level above the reservoir (gate, station)</source>
        <translation>库（闸、站）上水位</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 1</source>
        <translation>取（排）水口水位1</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 2</source>
        <translation>取（排）水口水位2</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 3</source>
        <translation>取（排）水口水位3</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 4</source>
        <translation>取（排）水口水位4</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 5</source>
        <translation>取（排）水口水位5</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 6</source>
        <translation>取（排）水口水位6</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 7</source>
        <translation>取（排）水口水位7</translation>
    </message>
    <message>
        <source>Water level at the intake (outlet) 8</source>
        <translation>取（排）水口水位8</translation>
    </message>
    <message>
        <source>Sand content</source>
        <translation>含沙量</translation>
    </message>
    <message>
        <source>ph value</source>
        <translation>pH值</translation>
    </message>
    <message>
        <source>dissolved oxygen</source>
        <translation>溶解氧</translation>
    </message>
    <message>
        <source>conductivity</source>
        <translation>电导率</translation>
    </message>
    <message>
        <source>turbidity</source>
        <translation>浊度</translation>
    </message>
    <message>
        <source>Permanganate index</source>
        <translation>高锰酸盐指数</translation>
    </message>
    <message>
        <source>Oxidation-reduction potential</source>
        <translation>氧化还原电位</translation>
    </message>
    <message>
        <source>Ammonia mist</source>
        <translation>氨氮</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>总磷</translation>
    </message>
    <message>
        <source>total ammonia</source>
        <translation>总氮</translation>
    </message>
    <message>
        <source>total organic carbon</source>
        <translation>总有机碳</translation>
    </message>
    <message>
        <source>copper</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>zinc</source>
        <translation>锌</translation>
    </message>
    <message>
        <source>selenium</source>
        <translation>硒</translation>
    </message>
    <message>
        <source>arsenic</source>
        <translation>砷</translation>
    </message>
    <message>
        <source>Total mercury</source>
        <translation>总汞</translation>
    </message>
    <message>
        <source>cadmium</source>
        <translation>镉</translation>
    </message>
    <message>
        <source>lead</source>
        <translation>铅</translation>
    </message>
    <message>
        <source>Chlorophyll a</source>
        <translation>叶绿素a</translation>
    </message>
    <message>
        <source>Water pressure 1</source>
        <translation>水压1</translation>
    </message>
    <message>
        <source>Water pressure 2</source>
        <translation>水压2</translation>
    </message>
    <message>
        <source>Water pressure 3</source>
        <translation>水压3</translation>
    </message>
    <message>
        <source>Water pressure 4</source>
        <translation>水压4</translation>
    </message>
    <message>
        <source>Water pressure 5</source>
        <translation>水压5</translation>
    </message>
    <message>
        <source>Water pressure 6</source>
        <translation>水压6</translation>
    </message>
    <message>
        <source>Water pressure 7</source>
        <translation>水压7</translation>
    </message>
    <message>
        <source>Water pressure 8</source>
        <translation>水压8</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 1</source>
        <translation>水表1剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 2</source>
        <translation>水表2剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 3</source>
        <translation>水表3剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 4</source>
        <translation>水表4剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 5</source>
        <translation>水表5剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 6</source>
        <translation>水表6剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 7</source>
        <translation>水表7剩余水量</translation>
    </message>
    <message>
        <source>Remaining water volume of water meter 8</source>
        <translation>水表8剩余水量</translation>
    </message>
    <message>
        <source>Water meter 1 hourly water volume</source>
        <translation>水表1每小时水量</translation>
    </message>
    <message>
        <source>Water meter 2 hourly water volume</source>
        <translation>水表2每小时水量</translation>
    </message>
    <message>
        <source>Water meter 3 hourly water volume</source>
        <translation>水表3每小时水量</translation>
    </message>
    <message>
        <source>Water meter 4 hourly water volume</source>
        <translation>水表4每小时水量</translation>
    </message>
    <message>
        <source>Water meter 5 hourly water volume</source>
        <translation>水表5每小时水量</translation>
    </message>
    <message>
        <source>Water meter 6 hourly water volume</source>
        <translation>水表6每小时水量</translation>
    </message>
    <message>
        <source>Water meter 7 hourly water volume</source>
        <translation>水表7每小时水量</translation>
    </message>
    <message>
        <source>Water meter 8 hourly water volume</source>
        <translation>水表8每小时水量</translation>
    </message>
    <message>
        <source>AC A-phase voltage</source>
        <translation>交流A相电压</translation>
    </message>
    <message>
        <source>AC B-phase voltage</source>
        <translation>交流B相电压</translation>
    </message>
    <message>
        <source>AC C-phase voltage</source>
        <translation>交流C相电压</translation>
    </message>
    <message>
        <source>AC A-phase current</source>
        <translation>交流A相电流</translation>
    </message>
    <message>
        <source>AC B-phase current</source>
        <translation>交流B相电流</translation>
    </message>
    <message>
        <source>AC C-phase current</source>
        <translation>交流C相电流</translation>
    </message>
</context>
<context>
    <name>ServiceIEC61850EditDialog</name>
    <message>
        <source>Service Name:</source>
        <translation>Service 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>认证方式：</translation>
    </message>
    <message>
        <source>None</source>
        <translation></translation>
    </message>
    <message>
        <source>Password</source>
        <translation></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Enable GoosePublishing:</source>
        <translation>启用 GOOSE 发布：</translation>
    </message>
    <message>
        <source>Enable SSL:</source>
        <translation>启用 SSL：</translation>
    </message>
    <message>
        <source>Server Key Password:</source>
        <translation>Server 私钥密码：</translation>
    </message>
    <message>
        <source>IsVerifyClientCert:</source>
        <translation>验证客户端证书：</translation>
    </message>
    <message>
        <source>Client Certificate1:</source>
        <translation>客户端证书 1：</translation>
    </message>
    <message>
        <source>Client Certificate2:</source>
        <translation>客户端证书 2：</translation>
    </message>
    <message>
        <source>Client Certificate3:</source>
        <translation>客户端证书 3：</translation>
    </message>
    <message>
        <source>Client Certificate4:</source>
        <translation>客户端证书 4：</translation>
    </message>
    <message>
        <source>Client Certificate5:</source>
        <translation>客户端证书 5：</translation>
    </message>
    <message>
        <source>Client Certificate6:</source>
        <translation>客户端证书 6：</translation>
    </message>
    <message>
        <source>Client Certificate7:</source>
        <translation>客户端证书 7：</translation>
    </message>
    <message>
        <source>Client Certificate8:</source>
        <translation>客户端证书 8：</translation>
    </message>
    <message>
        <source>Client Certificate9:</source>
        <translation>客户端证书 9：</translation>
    </message>
    <message>
        <source>Client Certificate10:</source>
        <translation>客户端证书 10：</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>编辑Service</translation>
    </message>
    <message>
        <source>The Standard OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation>Standard OpcUa“%1”保存成功。</translation>
    </message>
    <message>
        <source>Root Certificate:</source>
        <translation>根证书：</translation>
    </message>
    <message>
        <source>Server Certificate:</source>
        <translation>Server 证书：</translation>
    </message>
    <message>
        <source>Server Key:</source>
        <translation>Server 私钥：</translation>
    </message>
</context>
<context>
    <name>SourceLine</name>
    <message>
        <source>%1 s ago</source>
        <translation>%1 秒前</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>Project, Box and address of these values, and the time since their last report</source>
        <translation>这些数据所属的项目、Box 及其地址，以及距上次上报的时间</translation>
    </message>
    <message>
        <source>Out of date: not connected</source>
        <translation>数据已过时：未连接</translation>
    </message>
    <message>
        <source>Out of date: the Box does not answer</source>
        <translation>数据已过时：Box 无应答</translation>
    </message>
    <message>
        <source>Out of date: no new report</source>
        <translation>数据已过时：没有新的上报</translation>
    </message>
    <message>
        <source>NOT of &apos;%1&apos;, whose node is selected</source>
        <translation>并非所选节点“%1”的数据</translation>
    </message>
</context>
<context>
    <name>StandardAuthentication</name>
    <message>
        <source>anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Username and password verification</source>
        <translation>用户名、密码验证</translation>
    </message>
</context>
<context>
    <name>StandardFields</name>
    <message>
        <source>Communication Timeout:</source>
        <translation>通信超时：</translation>
    </message>
    <message>
        <source>Communication Gap:</source>
        <translation>通信间隔：</translation>
    </message>
    <message>
        <source>Serial Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data Bit:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation>校验位：</translation>
    </message>
    <message>
        <source>Rts Enable:</source>
        <translation>RTS 使能：</translation>
    </message>
    <message>
        <source>Trigger Conditions:</source>
        <translation>触发条件：</translation>
    </message>
    <message>
        <source>Timed Loops</source>
        <translation>定时触发</translation>
    </message>
</context>
<context>
    <name>StandardTableForm</name>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
</context>
<context>
    <name>StandardTabs</name>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
</context>
<context>
    <name>TableCopy</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TrendNote</name>
    <message>
        <source>Of %1 points only the first %2 were taken: more could not be told apart.</source>
        <translation>共 %1 个点，只取了前 %2 个：再多将无法分辨。</translation>
    </message>
    <message>
        <source>The clock of this computer was set back. The times go on from before, %1 ahead of it.</source>
        <translation>本计算机的时钟被调回。时间从调回之前继续，比时钟快 %1。</translation>
    </message>
</context>
<context>
    <name>TrendPicture</name>
    <message>
        <source>%1 more</source>
        <translation>另有 %1 条</translation>
    </message>
</context>
<context>
    <name>TrendPlot</name>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Time of arrival at this computer</source>
        <translation>到达本计算机的时间</translation>
    </message>
</context>
<context>
    <name>TrendSaver</name>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG Pages (*.svg)</source>
        <translation>SVG 页面 (*.svg)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation>保存数值</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
</context>
<context>
    <name>TrendTexts</name>
    <message>
        <source>not valid</source>
        <translation>非有效</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>不是数值</translation>
    </message>
    <message>
        <source>no report</source>
        <translation>没有上报</translation>
    </message>
    <message>
        <source>session ended</source>
        <translation>会话结束</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>未记录</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>(%1)</source>
        <comment>why there is no value</comment>
        <translation>（%1）</translation>
    </message>
</context>
<context>
    <name>TrendTools</name>
    <message>
        <source>Follow</source>
        <translation>跟随</translation>
    </message>
    <message>
        <source>Follows the present, or pauses (Space)</source>
        <translation>跟随当前时间，或暂停 (Space)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to what was shown before (Esc)</source>
        <translation>返回之前的显示 (Esc)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Shows less time (+)</source>
        <translation>显示较短的时间 (+)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Shows more time (-)</source>
        <translation>显示较长的时间 (-)</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Two markers, A and B, with their differences (M)</source>
        <translation>两个标记 A 和 B 及其差值 (M)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Adds points to this trend (Insert)</source>
        <translation>向此趋势添加点 (Insert)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Records the points of this trend, or stops that (Ctrl+R)</source>
        <translation>记录此趋势的点，或停止记录 (Ctrl+R)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Opens a recording (Ctrl+O)</source>
        <translation>打开记录 (Ctrl+O)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copies the picture, and the figures as text (Ctrl+Shift+C)</source>
        <translation>复制图片，以及文本形式的数值 (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Saves the trend as a picture (Ctrl+S)</source>
        <translation>将趋势保存为图片 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation>保存数值</translation>
    </message>
    <message>
        <source>Saves the values on screen as CSV (Ctrl+E)</source>
        <translation>将屏幕上的数值保存为 CSV (Ctrl+E)</translation>
    </message>
    <message>
        <source>How much time is shown (1 to 9 and 0 in the plot)</source>
        <translation>显示的时间长度（图中按 1 至 9 和 0）</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>S&amp;pan:</source>
        <translation>时间跨度(&amp;P)：</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止记录</translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>Drop rows of live values here, press Add... to choose points, or Open... to show a recording</source>
        <translation>将实时数据的行拖到此处，按“添加...”选择点，或按“打开...”显示记录</translation>
    </message>
    <message>
        <source>The source of these values is closed</source>
        <translation>这些数值的来源已关闭</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation>趋势：%1</translation>
    </message>
</context>
<context>
    <name>Trends</name>
    <message>
        <source>This window shows a recording. Live values go into a trend of their own.</source>
        <translation>此窗口显示的是记录，实时数据请另开趋势窗口。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>There are no points yet that could be recorded.</source>
        <translation>还没有可记录的点。</translation>
    </message>
    <message>
        <source>%1 (points: %2)</source>
        <translation>%1（点数：%2）</translation>
    </message>
</context>
<context>
    <name>ValueSaver</name>
    <message>
        <source>Saving values to %1</source>
        <translation>正在将数值保存到 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Values</source>
        <translation>保存数值</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>standardCustomPollEditDialog</name>
    <message>
        <source>The Standard CustomPoll &apos;%1&apos; is saved successfully.</source>
        <translation>Standard CustomPoll“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>standardDIOEditDialog</name>
    <message>
        <source>The Standard DIDO &apos;%1&apos; is saved successfully.</source>
        <translation>Standard DIDO“%1”保存成功。</translation>
    </message>
</context>
<context>
    <name>standardDLT645EditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Slave Address:</source>
        <translation>电表地址：</translation>
    </message>
    <message>
        <source>Protocol Version:</source>
        <translation>协议版本：</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Data name</source>
        <translation>数据项</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The name of the &apos;%1&apos; line already exists. Please use a different name.</source>
        <translation>第 %1 行的名称与其他行重复，请使用其他名称。</translation>
    </message>
    <message>
        <source>The Standard DLT645 &apos;%1&apos; is saved successfully.</source>
        <translation>Standard DLT645“%1”保存成功。</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>添加电表</translation>
    </message>
    <message>
        <source>Filter by data name or name</source>
        <translation>按数据项或名称筛选</translation>
    </message>
</context>
<context>
    <name>standardInputDialog</name>
    <message>
        <source>Add Standard</source>
        <translation>添加Standard</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>standardModbusEditDialog</name>
    <message>
        <source>Server Name:</source>
        <translation>Server 名称：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Modbus:</source>
        <translation>Modbus 方式：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Connection Timeout:</source>
        <translation>连接超时：</translation>
    </message>
    <message>
        <source>Communication Timeout:</source>
        <translation>通信超时：</translation>
    </message>
    <message>
        <source>Keep Alive Time:</source>
        <translation>保活时间：</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>系列：</translation>
    </message>
    <message>
        <source>Station Num:</source>
        <translation>站号：</translation>
    </message>
    <message>
        <source>Byte Order:</source>
        <translation>字节序：</translation>
    </message>
    <message>
        <source>StartAddress0:</source>
        <translation>地址从 0 开始：</translation>
    </message>
    <message>
        <source>Char Reversed:</source>
        <translation>字符反转：</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>编辑Standard</translation>
    </message>
    <message>
        <source>Parameter table not found.</source>
        <translation>未找到参数表。</translation>
    </message>
    <message>
        <source>No tab selected.</source>
        <translation>未选择标签页。</translation>
    </message>
    <message>
        <source>Network Layer Information</source>
        <translation>网络参数</translation>
    </message>
    <message>
        <source>Serial Port Information</source>
        <translation>串口参数</translation>
    </message>
    <message>
        <source>The Standard Modbus &apos;%1&apos; is saved successfully.</source>
        <translation>Standard Modbus“%1”保存成功。</translation>
    </message>
    <message>
        <source>Add Tab</source>
        <translation>添加从站</translation>
    </message>
</context>
<context>
    <name>standardOPCUAEditDialog</name>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Security Policy:</source>
        <translation>安全策略：</translation>
    </message>
    <message>
        <source>Message Mode:</source>
        <translation>消息安全模式：</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>认证方式：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Certificate:</source>
        <translation>证书：</translation>
    </message>
    <message>
        <source>Private Key:</source>
        <translation>私钥：</translation>
    </message>
    <message>
        <source>The Standard OpcUa &apos;%1&apos; is saved successfully.</source>
        <translation>Standard OpcUa“%1”保存成功。</translation>
    </message>
</context>
</TS>
